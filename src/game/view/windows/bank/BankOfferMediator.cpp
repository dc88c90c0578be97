/*
 * Dresses the bank's offer panel, with the same split as the tab's packs: fillPack() sets the
 * fixed parts once, and applyFirstPurchaseLook() runs after it and again whenever the base
 * refreshes the look. The stretching of the background and the two animations belong to the first
 * step, so that a refresh does not add them twice.
 */
#include "game/view/windows/bank/BankOfferMediator.h"

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/bank/BankOfferView.h"

namespace game {

void BankOfferMediator::inject(platform::mvc::Injector& in) {
    BankPackMediator::inject(in);
    in.fill(_view);
}

void BankOfferMediator::declareBindings(BindingDeclarations& table) const {
    BankPackMediator::declareBindings(table);
    table.binding("buy_btn_offer_onClick", &BankOfferMediator::buy_btn_offer_onClick);
}

BankPackView& BankOfferMediator::pack() const {
    return *_view;
}

void BankOfferMediator::fillPack() {
    const BankAsset& entry = *_view->bankItemAsset();
    showPicture();
    if (UITextField* reward = _view->rewardText()) {
        reward->setText(entry.displayMoney());
        reward->setAlign("left", "middle");
    }
    // The title's key is built from the pack's name: a pack named "starter" reads
    // "window_bank/starter/title".
    if (UITextField* name = _view->nameText())
        name->setLocalizationKey("window_bank/" + entry.name().value_or("") + "/title");
    if (auto* icon = isSoft() ? _view->hardIcon() : _view->softIcon()) icon->setVisible(false);
    if (auto* novelty = _view->noveltyPanel()) novelty->setVisible(false);
    // The profit mark plays whatever the asset's mark() says, and the novelty panel stays hidden.
    playIn(_view->profitPanel(), PROFIT_ANIMATION);
    // playIn() looks for a child called "animation", here the one directly under the root clip.
    playIn(_view->rootClip().get(), OFFER_ANIMATION);
    if (auto* bg = _view->background())
        if (const UIShape* bounds = _view->bounds()) setScale9BG(*bg, bounds->rectangle());
}

void BankOfferMediator::applyFirstPurchaseLook(bool paid) {
    const BankAsset& entry = *_view->bankItemAsset();
    UITextField* reward = _view->rewardText();
    UITextField* doubled = _view->rewardX2Text();
    // Only the paid flag decides here; the pack's currency is not asked.
    if (!paid) {
        if (doubled) {
            doubled->setText(entry.displayX2Money());
            doubled->setVisible(true);
        }
        stretchRedLine(*_view);
    } else if (reward) {
        reward->setAlign("center", "middle");
        reward->setX(REWARD_X);
    }
    for (auto* part :
         {_view->bonusLabel(), _view->redLine(), static_cast<platform::display::DisplayObject*>(doubled)})
        if (part) part->setVisible(!paid);
}

}  // namespace game
