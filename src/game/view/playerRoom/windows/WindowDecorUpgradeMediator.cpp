/*
 * Shows the countdown of a piece's running upgrade and can finish it early, for hard currency or
 * through the tutorial. completed() closes at once when nothing is running; otherwise fill() sets
 * up the slots and subscribes to the piece's timer, which drives refresh(), and to the completion
 * notice, which closes the window. Both speed-up paths drop the completion subscription first and
 * then close the window themselves, provided the mediator has survived the call. The tutorial flag
 * set in slidIn() changes only the price shown; the free finish comes through onGlobalPoint().
 */
#include "game/view/playerRoom/windows/WindowDecorUpgradeMediator.h"

#include "game/GlobalConst.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace pd = platform::display;
using Parts = DecorWindowParts;

WindowDecorUpgradeMediator::WindowDecorUpgradeMediator() = default;
WindowDecorUpgradeMediator::~WindowDecorUpgradeMediator() = default;

void WindowDecorUpgradeMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _hard, _ntfComplete);
}

void WindowDecorUpgradeMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_speed_up_onClick", &WindowDecorUpgradeMediator::btn_speed_up_onClick);
    table.binding("btn_close_onClick", &WindowDecorUpgradeMediator::btn_close_onClick);
}

void WindowDecorUpgradeMediator::completed() {
    BaseWindowMediator::completed();
    if (!_view->decor()->isUpgradeInProgress()) {
        // Its upgrade ended while the window waited in the queue: nothing is left to count
        // down or to speed up.
        platform::core::Log::info("decor: the upgrade of " + _view->decor()->asset()->id().value_or("") +
                                  " has ended; its upgrade window closes");
        closeWindow();
        // Returning here means that neither the timer nor the completion notice gets subscribed
        // and the window is never shown.
        return;
    }
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    // Written only when the key is absent, so a start_time stored earlier is kept.
    if (!store->has(AD_STORE_KEY)) {
        platform::core::Value gate = platform::core::Value::object();
        gate.set("start_time", -1);
        store->set(AD_STORE_KEY, gate);
        store->flush();
    }
    fill();
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

void WindowDecorUpgradeMediator::fill() {
    const auto& clip = controlClip();
    const auto& decor = _view->decor();
    if (auto* ad = clip->getChildByName("btn_ad_speed_up")) {
        ad->setVisible(false);
        ad->setTouchable(false);
    }
    pd::DisplayObjectContainer* slots = Parts::container(clip.get(), "panel_slots");
    Parts::fillSlot(Parts::container(slots, "slot_left"), *decor, decor->getCurrentLevelAsset(), false);
    Parts::fillSlot(Parts::container(slots, "slot_right"), *decor, decor->getNextLevelAsset(), false);
    // Called once by hand, so that the time and price are filled in before the first timer signal.
    refresh();
    if (auto* button = dynamic_cast<UIButton*>(clip->getChildByName("btn_speed_up"))) {
        button->setLabel(Parts::text(SPEED_UP_TEXT));
        button->setCurrencyIcon(std::string(BankWindowView::HARD));
    }
    _tick = decor->timerChangedSignal().add(_life.guard([this] { refresh(); }));
    _complete = _ntfComplete->add(_life.guard([this](const std::shared_ptr<Decor>& done) {
        // The notice may carry another piece, so the ids are compared. A window that is already
        // closing ignores it too, which avoids a second sound and a second close.
        if (!done || done->asset()->id() != _view->decor()->asset()->id() || _view->closing()) return;
        _complete.reset();
        audioPlayer()->startPlaySound(COMPLETE_SOUND);
        closeWindow();
    }));
}

void WindowDecorUpgradeMediator::refresh() {
    const auto& clip = controlClip();
    // This method is public and also runs from the timer, so it has to cope with a window that has
    // no clip.
    if (!clip) return;
    const auto& decor = _view->decor();
    pd::DisplayObjectContainer* slots = Parts::container(clip.get(), "panel_slots");
    // Time and price are read from the piece at each call; no countdown is kept here that could
    // drift from it.
    Parts::setText(Parts::container(slots, "arrow"), "label", Parts::timeText(decor->remainingTime()));
    if (auto* button = dynamic_cast<UIButton*>(clip->getChildByName("btn_speed_up")))
        button->setPrice(_tutorial ? "0" : std::to_string(decor->priceForSpeedUp()));
}

void WindowDecorUpgradeMediator::slidIn() {
    const auto controller = tutorialController();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // At any other step the window keeps its normal price and no pointer is listened for.
    if (!tutorial || tutorial->steps() != TUTOR_STEP) return;
    _tutorial = true;
    if (auto* ad = dynamic_cast<UIButton*>(controlClip()->getChildByName("btn_ad_speed_up"))) {
        ad->setLabel(Parts::text(AD_SPEED_UP_TEXT));
        ad->setDisableState(true);
    }
    // The flag has to be set before this call, so that the price turns to 0 before the tutorial
    // step points at the button.
    refresh();
    listenTutorPointer();
    tutorial->manualRunStep();
}

// Searches the clip's direct children itself instead of asking the base, and accepts only a child
// that is both a tutorial target and a button. When nothing matches, the earlier target and
// subscription stay as they were.
bool WindowDecorUpgradeMediator::checkTutorItem(const std::string& name) {
    const auto& clip = controlClip();
    if (!clip) return false;
    for (int i = 0; i < clip->numChildren(); ++i) {
        const auto& child = clip->getChildAt(i);
        const auto* target = dynamic_cast<const ITutorable*>(child.get());
        auto* button = dynamic_cast<UIButton*>(child.get());
        if (!target || !button || _view->windowName() + "#" + target->tutorTargetId() != name) continue;
        _target = name;
        pd::DisplayObject* down = button->getChildByName("_down");
        // The pointer goes to the button's "_down" child when there is one, otherwise to the
        // button itself.
        _ntfShowTutorItem->dispatch(down ? down->sharedSelf() : child, pd::Point{}, "top");
        // Assigning the new connection replaces the one from an earlier target, so a point is
        // handled once.
        _globalPoint = _ntfSendGlobalTutorPoint->add(
            _life.guard([this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) {
                onGlobalPoint(point);
            }));
        return true;
    }
    return false;
}

void WindowDecorUpgradeMediator::onGlobalPoint(const pd::Point& point) {
    const auto controller = tutorialController();
    if (!controller || !controller->isActiveTarget(_target)) return;
    const auto& clip = controlClip();
    pd::DisplayObject* control = nullptr;
    // The loop stops at the first match, since control is part of its condition.
    for (int i = 0; i < clip->numChildren() && !control; ++i) {
        const auto* target = dynamic_cast<const ITutorable*>(clip->getChildAt(i).get());
        if (target && _view->windowName() + "#" + target->tutorTargetId() == _target)
            control = clip->getChildAt(i).get();
    }
    if (!control) return;
    const pd::Point at = control->localToGlobal(pd::Point{0, 0});
    const auto& scale = _screenSize->uiScale();
    const float sx = scale ? static_cast<float>(scale->scaleX()) : 1.0f;
    // The control's size is in its own units and is scaled to match the global point. At (50,
    // 600), sized 120 by 40 under scale 2, it takes x from 50 to 290 and y from 600 to 680; a
    // point outside leaves everything subscribed.
    const pd::Rect bounds = control->getBounds(control);
    if (point.x < at.x || point.y < at.y || point.x > at.x + bounds.width * sx ||
        point.y > at.y + bounds.height * sx)
        return;
    _globalPoint.reset();
    // Dropped before the upgrade is finished, or the completion handler would play its sound and
    // close the window as well.
    _complete.reset();
    _ntfConditionTargetCLicked->dispatch(_target);
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The completion takes this window off the top at once, and this mediator with it.
    const auto watch = _life.watch();
    // A copy, so that the piece can be used without the view while the call below may take the
    // window away.
    const auto decor = _view->decor();
    decor->speedUpByTutorial();
    // closeWindow() is a member call, so it may run only if this mediator still exists.
    if (watch.alive()) closeWindow();
}

void WindowDecorUpgradeMediator::btn_speed_up_onClick(UIButton*) {
    const auto decor = _view->decor();
    // The upgrade may have ended before the tap was handled; then there is nothing to pay for.
    if (!decor->isUpgradeInProgress()) return;
    const int32_t price = decor->priceForSpeedUp();
    // A balance equal to the price is enough: with a price of 10, a balance of 10 pays and 9 opens
    // the bank. On that path _complete stays subscribed, so an upgrade ending beneath the bank
    // still closes this window.
    if (price > _hard->hardCurrencyValue()) {
        windowsList()->addWindow(std::make_shared<BankWindowView>(BankWindowView::HARD));
        return;
    }
    // As on the tutorial path, the tap closes the window itself, so the completion handler must
    // not answer this upgrade.
    _complete.reset();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The completion takes this window off the top at once, and this mediator with it.
    const auto watch = _life.watch();
    decor->speedUpUpgradeByGold();
    if (watch.alive()) closeWindow();
}

void WindowDecorUpgradeMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Only the window goes; the upgrade keeps running.
    closeWindow();
}

void WindowDecorUpgradeMediator::destroy() {
    // Guarded handlers are ended before the four connections are dropped, so that no tick
    // refreshes a window being torn down.
    _life.end();
    _ready.reset();
    _tick.reset();
    _complete.reset();
    _globalPoint.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
