/*
 * Dresses one pack of a bank tab and adjusts its look to whether the player has already paid. The
 * base class drives it: fillPack() runs once and sets the fixed parts, then
 * applyFirstPurchaseLook() runs at once and again on later signals. Both reach the view through
 * the same _view that pack() hands to the base.
 */
#include "game/view/windows/bank/BankItemSlotMediator.h"

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/view/windows/bank/BankItemSlotView.h"

namespace game {

void BankItemSlotMediator::inject(platform::mvc::Injector& in) {
    BankPackMediator::inject(in);
    in.fill(_view);
}

void BankItemSlotMediator::declareBindings(BindingDeclarations& table) const {
    BankPackMediator::declareBindings(table);
    table.binding("buy_btn_item_onClick", &BankItemSlotMediator::buy_btn_item_onClick);
}

BankPackView& BankItemSlotMediator::pack() const {
    return *_view;
}

// Dereferences the asset unchecked; the base's completed() returns before this call when there is
// none.
void BankItemSlotMediator::fillPack() {
    const BankAsset& entry = *_view->bankItemAsset();
    showPicture();
    // Hides the icon of the other currency: a soft pack loses the hard icon, any other pack the
    // soft one.
    if (auto* icon = isSoft() ? _view->hardIcon() : _view->softIcon()) icon->setVisible(false);
    if (UITextField* reward = _view->rewardText()) {
        reward->setText(entry.displayMoney());
        reward->setAlign("left", "middle");
    }
    auto* novelty = _view->noveltyPanel();
    auto* profit = _view->profitPanel();
    if (entry.mark() == "new") {
        if (profit) profit->setVisible(false);
        playIn(novelty, NOVELTY_ANIMATION);
    } else if (entry.mark() == "best") {
        if (novelty) novelty->setVisible(false);
        playIn(profit, PROFIT_ANIMATION);
    } else {
        if (novelty) novelty->setVisible(false);
        if (profit) profit->setVisible(false);
    }
}

void BankItemSlotMediator::applyFirstPurchaseLook(bool paid) {
    const BankAsset& entry = *_view->bankItemAsset();
    UITextField* reward = _view->rewardText();
    UITextField* doubled = _view->rewardX2Text();
    // A soft pack never doubles: even with paid false it takes the centred layout at REWARD_X.
    const bool showDoubled = !paid && !isSoft();
    if (showDoubled) {
        if (doubled) {
            doubled->setText(entry.displayX2Money());
            doubled->setVisible(true);
        }
        if (auto* icon = _view->hardIcon()) icon->setX(X2_ICON_X);
        if (reward) reward->setX(X2_REWARD_X);
        stretchRedLine(*_view);
    } else if (reward) {
        reward->setAlign("center", "middle");
        reward->setX(REWARD_X);
    }
    // The cast gives the braced list a single element type, which its deduction requires; null
    // parts are skipped.
    for (auto* part :
         {_view->bonusLabel(), _view->redLine(), static_cast<platform::display::DisplayObject*>(doubled)})
        if (part) part->setVisible(showDoubled);
}

}  // namespace game
