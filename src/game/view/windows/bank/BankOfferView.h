#pragma once

#include "game/view/windows/bank/BankPackView.h"

namespace game {

class UIShape;

// The bank's one-time offer: the clip "special_offer_panel" with its title "name_text",
// the holder "animation", the background "bg" and its rectangle "bounds".
class BankOfferView : public BankPackView {
public:
    static constexpr const char* LIBRARY_ITEM = "special_offer_panel";

    explicit BankOfferView(std::shared_ptr<BankAsset> asset);

    UIButton* buyButton() const override;
    UITextField* nameText() const;
    platform::display::DisplayObjectContainer* animation() const;
    platform::display::DisplayObject* background() const;
    UIShape* bounds() const;
};

}  // namespace game
