/*
 * Finds the offer clip's own pieces by name, in addition to those that the base view offers to
 * both kinds of pack.
 */
#include "game/view/windows/bank/BankOfferView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"

namespace game {

BankOfferView::BankOfferView(std::shared_ptr<BankAsset> asset)
    : BankPackView(LIBRARY_ITEM, std::move(asset)) {}

UIButton* BankOfferView::buyButton() const {
    return part<UIButton>("buy_btn_offer");
}

UITextField* BankOfferView::nameText() const {
    return part<UITextField>("name_text");
}

platform::display::DisplayObjectContainer* BankOfferView::animation() const {
    return part<platform::display::DisplayObjectContainer>("animation");
}

platform::display::DisplayObject* BankOfferView::background() const {
    return part<platform::display::DisplayObject>("bg");
}

// Asks the root clip directly and tests it first, since it may be null; a "bounds" child that is
// no UIShape also gives null, and the background is then left unstretched.
UIShape* BankOfferView::bounds() const {
    return rootClip() ? dynamic_cast<UIShape*>(rootClip()->getChildByName("bounds")) : nullptr;
}

}  // namespace game
