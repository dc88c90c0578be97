/*
 * Gives the find-or-buy windows their common course: completed() lets the concrete window fill
 * itself through fill() and then shows it, and the bound buttons lead to its onBuy() and onFind().
 * The lookups fetch parts from the clip by name on each call and give null when the clip is absent
 * or the part has another type, so their results need a test before use.
 */
#include "game/view/windows/standart/BaseFindBuyWindowMediator.h"

#include "game/asset/uiElements/MoneyPanelControl.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"

namespace game {

namespace pd = platform::display;

void BaseFindBuyWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_buy_onClick", &BaseFindBuyWindowMediator::btn_buy_onClick);
    table.binding("btn_find_onClick", &BaseFindBuyWindowMediator::btn_find_onClick);
    table.binding("btn_close_onClick", &BaseFindBuyWindowMediator::btn_close_onClick);
}

void BaseFindBuyWindowMediator::completed() {
    BaseWindowMediator::completed();
    if (UITextField* title = titleText()) title->setWordWrap(false);
    // Filling precedes showing, so the window comes in with its texts and buttons set. A concrete
    // window therefore need not call showWindow() in fill().
    fill();
    showWindow();
}

void BaseFindBuyWindowMediator::destroy() {
    // Null unless showMoneyPanel() ran and found its part. The panel is ended before the base
    // class tears down the window.
    if (_moneyPanel) _moneyPanel->destroy();
    _moneyPanel.reset();
    BaseWindowMediator::destroy();
}

UITextField* BaseFindBuyWindowMediator::titleText() const {
    return controlClip() ? dynamic_cast<UITextField*>(controlClip()->getChildByName("title_txt")) : nullptr;
}

UITextField* BaseFindBuyWindowMediator::infoText() const {
    return controlClip() ? dynamic_cast<UITextField*>(controlClip()->getChildByName("info_txt")) : nullptr;
}

// The picture sits one level deeper than the other parts, inside the "slot" container, so either
// step may fail and give null.
UIImage* BaseFindBuyWindowMediator::slotImage() const {
    auto* slot = controlClip()
                     ? dynamic_cast<pd::DisplayObjectContainer*>(controlClip()->getChildByName("slot"))
                     : nullptr;
    return slot ? dynamic_cast<UIImage*>(slot->getChildByName("image")) : nullptr;
}

UIButton* BaseFindBuyWindowMediator::buyButton() const {
    return controlClip() ? dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_buy")) : nullptr;
}

UIButton* BaseFindBuyWindowMediator::findButton() const {
    return controlClip() ? dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_find")) : nullptr;
}

pd::DisplayObject* BaseFindBuyWindowMediator::anchor() const {
    return controlClip() ? controlClip()->getChildByName("ancor_place") : nullptr;
}

pd::DisplayObjectContainer* BaseFindBuyWindowMediator::moneyPanel() const {
    return controlClip()
               ? dynamic_cast<pd::DisplayObjectContainer*>(controlClip()->getChildByName("money_panel"))
               : nullptr;
}

// Meant to be called once per window, since destroy() ends just the control held in _moneyPanel.
// It does not touch the part's visibility, so it won't undo hideMoneyPanel().
void BaseFindBuyWindowMediator::showMoneyPanel(const std::string& currency) {
    pd::DisplayObjectContainer* panel = moneyPanel();
    if (!panel) return;
    _moneyPanel = std::make_shared<MoneyPanelControl>(
        std::static_pointer_cast<pd::DisplayObjectContainer>(panel->sharedSelf()));
    // Registered as an actor: injected, then following the balances.
    injector()->injectInto(_moneyPanel);
    _moneyPanel->register_();
    _moneyPanel->setCurrency(currency);
}

void BaseFindBuyWindowMediator::hideMoneyPanel() {
    if (pd::DisplayObjectContainer* panel = moneyPanel()) panel->setVisible(false);
}

void BaseFindBuyWindowMediator::appendToBuyLabel(const std::string& suffix) {
    UIButton* buy = buyButton();
    if (!buy) return;
    // The pack's text now, the player's language once the texts are in.
    buy->setLabel(buy->label() + suffix);
    LocalizationController::addLocalizationReady(
        std::string(BUY_LABEL),
        [weak = std::weak_ptr<UIButton>(std::static_pointer_cast<UIButton>(buy->sharedSelf())),
         suffix](const std::string& text) {
            // The texts may arrive after the window is gone. The weak pointer neither keeps the
            // button alive nor lets the callback touch a dead one, and the suffix is captured by
            // value for the same reason.
            if (const auto alive = weak.lock()) alive->setLabel(text + suffix);
        });
}

void BaseFindBuyWindowMediator::btn_buy_onClick(UIButton*) {
    onBuy();
}

void BaseFindBuyWindowMediator::btn_find_onClick(UIButton*) {
    onFind();
}

// Closing is the one button handled entirely here; a window that must react to it has no hook for
// that in this class besides destroy().
void BaseFindBuyWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

}  // namespace game
