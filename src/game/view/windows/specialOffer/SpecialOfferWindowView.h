#pragma once

#include <memory>

#include "game/model/specialOffer/SpecialOfferWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class SpecialOffer;
class UIButton;
class UIScrollArea;
class UITextField;

// One running special offer: the scene "background_panel" (the countdown "timer_text",
// the turning "castle", the character's place "char_panel", the effect's place "anim",
// the pictures "bg" and "pillow"), the price panel "price_panel" ("price", "currency",
// "old_price", "old_currency"), the chest's contents "items_panel" with the row
// "items_lits", the buttons "btn_buy" and "btn_close", the touch area
// "touch_block_close" and the outline "bounds". Shown over the map only; it waits in the
// window queue while another window is up.
class SpecialOfferWindowView : public BaseWindowView {
public:
    static constexpr const char* NAME = "window_special_offer";

    explicit SpecialOfferWindowView(std::shared_ptr<SpecialOffer> offer);

    // The factory of these windows that the offer manager is given.
    static std::shared_ptr<SpecialOfferWindowFactory> factory();

    const std::shared_ptr<SpecialOffer>& offer() const { return _offer; }

    platform::display::DisplayObjectContainer* backgroundPanel() const;
    // A control of the scene by name.
    platform::display::DisplayObject* scenePart(const std::string& name) const;
    platform::display::DisplayObjectContainer* pricePanel() const;
    UITextField* priceText(const std::string& name) const;
    UIScrollArea* itemsList() const;
    UIButton* buyButton() const;
    UIButton* closeButton() const;
    platform::display::DisplayObject* touchBlockClose() const;

private:
    std::shared_ptr<SpecialOffer> _offer;
};

}  // namespace game
