/*
 * Runs an inventory slot: its count, its use button and the cooldown that locks the button.
 * completed() fills the slot through the base class and then decides whether the button works,
 * stays off for good, or waits for the cooldown. In the last case a repeating timer calls
 * showCooldown() until the item is ready, and that call also stops the timer. The base class's
 * use() calls back into beforeUse() and used().
 */
#include "game/view/windows/store/StoreInventoryItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemUseType.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/text/ClockText.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "platform/runtime/EventLoop.h"

namespace game {

namespace {

constexpr const char* USE_TEXT = "window_store/btn_use/text";

}  // namespace

void StoreInventoryItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view);
    injectBase(in, _view);
}

void StoreInventoryItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& item = _view->item();
    // fillSlot() dereferences both the clip and the item, so nothing may go on without them.
    if (!clip || !item) return;
    fillSlot(clip, true, false);
    showCount();
    // Hidden from the start; showCooldown() brings it back only while a cooldown runs.
    if (auto* timer = dynamic_cast<UITextField*>(clip->getChildByName("timer_text"))) {
        timer->setVisible(false);
        timer->setTouchable(false);
    }
    UIBtnTrap* use = useButton();
    if (!use) return;
    // The text can come later, so the callback looks the button up again and does not keep the
    // pointer found above.
    LocalizationController::addLocalizationReady(std::string(USE_TEXT),
                                                 _life.guard([this](const std::string& text) {
                                                     if (UIBtnTrap* button = useButton())
                                                         button->setLabel(text);
                                                 }));
    // The local named use hides the method, hence the explicit this.
    _useClicked = use->onClick().add(_life.guard([this](UIBtnTrap*) { this->use(); }));
    // Use types are told apart by address, not by value. An item of another type ends here with
    // its button off and no timer started.
    if (&item->useType() != &ItemUseType::INVENTORY) {
        use->setDisableState(true);
        use->setTouchable(false);
        return;
    }
    if (_items->itemTimerReady(itemName())) return;
    use->setDisableState(true);
    // Called once directly, because the interval's first call comes only after TICK_MS and the
    // field would stay hidden until then.
    showCooldown();
    _tick = _loop->setInterval(_life.guard([this] { showCooldown(); }), TICK_MS);
}

void StoreInventoryItemMediator::showCount() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (auto* count = clip ? dynamic_cast<UITextField*>(clip->getChildByName("count_text")) : nullptr)
        count->setText("X" + std::to_string(_items->getItemCount(itemName())));
}

void StoreInventoryItemMediator::showCooldown() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* timer = clip ? dynamic_cast<UITextField*>(clip->getChildByName("timer_text")) : nullptr;
    // Checked before the text field is needed, so a clip without "timer_text" still gets its
    // button enabled at the end.
    if (_items->itemTimerReady(itemName())) {
        stopCooldown();
        if (UIBtnTrap* use = useButton()) use->setDisableState(false);
        if (timer) timer->setVisible(false);
        return;
    }
    if (!timer) return;
    timer->removeShadow();
    timer->setVisible(true);
    timer->setText(ClockText::format(_items->itemTimerRemain(itemName())));
}

// Zero means no timer, which is also what counting() reads, so a second call does nothing.
void StoreInventoryItemMediator::stopCooldown() {
    if (_tick) _loop->cancel(_tick);
    _tick = 0;
}

// Runs at the tap, ahead of the buff question in use(), and skips a step only in a tutorial that
// exists, is not completed and has at least one step.
void StoreInventoryItemMediator::beforeUse() {
    const auto tutorials =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    const auto tutorial = tutorials ? tutorials->getTutor(ENERGY_TUTORIAL) : nullptr;
    if (tutorial && !tutorial->completed() && tutorial->steps() >= 1) tutorial->skipCurrentStep();
}

void StoreInventoryItemMediator::used() {
    // The count is read after the use: with 3 units held before, the label becomes "X2"; with 1
    // held, the grid is asked to rebuild.
    if (_items->getItemCount(itemName()) > 0) {
        showCount();
        return;
    }
    // The last one: the store's grid goes on without it.
    requestRefresh();
}

void StoreInventoryItemMediator::destroy() {
    stopCooldown();
    _useClicked.reset();
    StoreItemMediator::destroy();
}

}  // namespace game
