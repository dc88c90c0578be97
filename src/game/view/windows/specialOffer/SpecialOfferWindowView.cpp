/*
 * Gives the offer window's mediator typed access to the controls of its clip. Every accessor looks
 * its control up by name at each call and returns null when the control, or the panel that should
 * hold it, is missing or of another type, so callers test the result. The pointers are plain and
 * do not own the controls.
 */
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

SpecialOfferWindowView::SpecialOfferWindowView(std::shared_ptr<SpecialOffer> offer)
    : BaseWindowView(Links::WINDOWS_SPECIAL_OFFER, std::make_shared<MapWindowDisplayParams>(), false),
      _offer(std::move(offer)) {}

// Hands over two functions: one builds the window for an offer, the other reads the offer back
// from a window. The second gives null for a window of another kind, so it can be asked about
// whichever window is at hand.
std::shared_ptr<SpecialOfferWindowFactory> SpecialOfferWindowView::factory() {
    return std::make_shared<SpecialOfferWindowFactory>(
        NAME,
        [](const std::shared_ptr<SpecialOffer>& offer) {
            return std::make_shared<SpecialOfferWindowView>(offer);
        },
        [](const IWindow& window) -> std::shared_ptr<SpecialOffer> {
            const auto* shown = dynamic_cast<const SpecialOfferWindowView*>(&window);
            return shown ? shown->offer() : nullptr;
        });
}

DisplayObjectContainer* SpecialOfferWindowView::backgroundPanel() const {
    return clipChild<DisplayObjectContainer>("background_panel");
}

// Searches only the direct children of the background panel.
DisplayObject* SpecialOfferWindowView::scenePart(const std::string& name) const {
    auto* panel = backgroundPanel();
    return panel ? panel->getChildByName(name) : nullptr;
}

DisplayObjectContainer* SpecialOfferWindowView::pricePanel() const {
    return clipChild<DisplayObjectContainer>("price_panel");
}

UITextField* SpecialOfferWindowView::priceText(const std::string& name) const {
    auto* panel = pricePanel();
    return panel ? dynamic_cast<UITextField*>(panel->getChildByName(name)) : nullptr;
}

UIScrollArea* SpecialOfferWindowView::itemsList() const {
    auto* panel = clipChild<DisplayObjectContainer>("items_panel");
    // The name must match the one in the window's pack letter for letter, or the contents row is
    // not found and stays unfilled.
    return panel ? dynamic_cast<UIScrollArea*>(panel->getChildByName("items_lits")) : nullptr;
}

UIButton* SpecialOfferWindowView::buyButton() const {
    return clipChild<UIButton>("btn_buy");
}

UIButton* SpecialOfferWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

DisplayObject* SpecialOfferWindowView::touchBlockClose() const {
    // Taken as a plain display object, since its callers need no more than its alpha and whether a
    // touch falls within it.
    return clipChild<DisplayObject>("touch_block_close");
}

}  // namespace game
