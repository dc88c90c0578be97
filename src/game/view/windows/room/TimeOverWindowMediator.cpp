/*
 * Runs one showing of the time-over window: it fills the texts, ties the view's video callbacks to
 * the video button and turns clicks into choices on the over-time notification. The choice travels
 * through that notification even for closing, so an OUT sent from elsewhere closes the window in
 * the same way. The view outlives this mediator, so destroy() has to take back each callback
 * handed to it.
 */
#include "game/view/windows/room/TimeOverWindowMediator.h"

#include <algorithm>
#include <cmath>

#include "game/GlobalConst.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/Formatter.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/windows/room/RoomFoundCount.h"
#include "game/view/windows/room/TimeOverWindowView.h"
#include "platform/core/Clock.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

void TimeOverWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfOverTimeWindow, _clock, _loop);
    // These are filled only where mapped, so the code below checks them for null before use.
    if (in.hasMapping<OpenedRoom>()) in.fill(_openedRoom);
    if (in.hasMapping<PlayRoomScore>()) in.fill(_score);
    fillIfMapped(in, _adSettings);
}

// Rounds up to whole seconds, so a wait shows zero only when nothing is left: 1 ms still counts as
// one second. For 3,725,400 ms the ceiling is 3726 seconds, giving 3726 / 3600 = 1 hour, 62 % 60 =
// 2 minutes and 3726 % 60 = 6 seconds.
std::string TimeOverWindowMediator::waitText(double ms) {
    const auto seconds = static_cast<int64_t>(std::max(0.0, std::ceil(ms / 1000)));
    return Formatter::format(WAIT_FORMAT, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TimeOverWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &TimeOverWindowMediator::btn_close_onClick);
    table.binding("btn_buy_onClick", &TimeOverWindowMediator::btn_buy_onClick);
    table.binding("btn_video_onClick", &TimeOverWindowMediator::btn_video_onClick);
}

void TimeOverWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& info = _openedRoom ? _openedRoom->info() : nullptr;
    if (UITextField* count = _view->itemsCount(); count && info && info->roomProfile()) {
        const auto found = RoomFoundCount::of(*info->roomProfile(), info.get(), _score.get());
        count->setText(std::to_string(found.found) + " / " + std::to_string(found.total));
    }
    if (auto* clock = _view->timeImage())
        clock->addChild(std::make_shared<AnimatedWindowView>(CLOCK_ANIMATION, true));
    // The shape's own rectangle: a marker has no bounds of its own.
    if (auto* bg = _view->background(); bg && _view->backgroundBounds())
        setScale9BG(*bg, _view->backgroundBounds()->rectangle());
    if (UITextField* title = _view->title())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()), "window_over_time/title/text");
    if (UIButton* buy = _view->buyButton()) {
        // The pack's text (in the player's language once the texts are in) and the price.
        const std::string cost = " " + std::to_string(_view->continueCost());
        buy->setLabel(buy->label() + cost);
        // The text callback may run after the button is gone, so it holds the button weakly and
        // the price by value.
        std::weak_ptr<platform::display::DisplayObject> weak = buy->sharedSelf();
        LocalizationController::addLocalizationReady(
            "window_over_time/btn_buy/text", [weak, cost](const std::string& text) {
                if (const auto button = std::dynamic_pointer_cast<UIButton>(weak.lock()))
                    button->setLabel(text + cost);
            });
    }
    // Only OUT closes the window from here; BUY and AD are left to the notification's other
    // listeners.
    _onChoice = _ntfOverTimeWindow->add([this](int choice) {
        if (choice == TimeModeRoomController::OUT) closeWindow();
    });
    // Must come before the ready callback is added: with a video already loaded that callback runs
    // at once, and a later disable would undo it.
    enableVideo(false);
    // Captures the notification itself rather than this mediator, so the dispatch does not depend
    // on the mediator's lifetime.
    _view->addOnVideoWatchedCallback(
        [notification = _ntfOverTimeWindow] { notification->dispatch(TimeModeRoomController::AD); });
    _view->addOnVideoErrorCallback([this] { enableVideo(false); });
    // The permission is checked here as well, because the view's immediate call for a loaded video
    // does not look at it.
    _view->addVideoReadyCallback([this] { enableVideo(_view->canWatchAd()); });
    // The first showWait() writes the label right away, and the timer starts only if time is left.
    if (!_view->canWatchAd() && showWait())
        _waitTimer = _loop->setInterval(
            [this] {
                // The handle is zeroed as the timer is cancelled, so destroy() does not cancel it
                // a second time.
                if (!showWait()) _loop->cancel(std::exchange(_waitTimer, 0));
            },
            WAIT_STEP_MS);
    showWindow();
}

// Works out the wait from the stored start time of the ad period and the clock, anew at each call,
// so a late timer tick does not make the countdown drift. With a period of 300,000 ms and a start
// 100,000 ms ago, 200,000 ms are left and the label reads 3 minutes 20 seconds.
bool TimeOverWindowMediator::showWait() {
    const platform::core::Value record = platform::runtime::LocalStoreRegistry::current()
                                             .open(GlobalConst::STORE_NAME)
                                             ->get(TimeModeRoomController::ROOM_AD_KEY);
    const double start = record.get("start_time").toNumber();
    const auto period =
        static_cast<double>(_adSettings ? _adSettings->getRestartCount() : RoomAdSettings::periodMs(5));
    // A negative start time means no period is running, so there is nothing to wait for.
    const double left = start < 0 ? 0 : period - (static_cast<double>(_clock->nowMs()) - start);
    if (UIButton* video = _view->videoButton()) video->setLabel(waitText(left));
    return left > 0;
}

void TimeOverWindowMediator::enableVideo(bool enabled) {
    if (UIButton* video = _view->videoButton()) video->setDisableState(!enabled);
}

// The sounds go first: the choice may take the window, and this mediator, away.
void TimeOverWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _ntfOverTimeWindow->dispatch(TimeModeRoomController::OUT);
}

void TimeOverWindowMediator::btn_buy_onClick(UIButton*) {
    audioPlayer()->startPlaySound(BUY_SOUND, AudioChenals::EFFECTS);
    _ntfOverTimeWindow->dispatch(TimeModeRoomController::BUY);
}

void TimeOverWindowMediator::btn_video_onClick(UIButton*) {
    // Nothing is dispatched here: AD goes out only when the view reports the video as watched.
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->showVideo();
}

void TimeOverWindowMediator::destroy() {
    // The timer's callback uses this mediator, so it must stop before the mediator goes.
    if (_waitTimer) _loop->cancel(std::exchange(_waitTimer, 0));
    _onChoice.reset();
    // The view stays for the next time-out; its callbacks point at this mediator.
    _view->removeCallbacks();
    // removeCallbacks() leaves the error callback in place, so it is replaced by an empty one
    // separately.
    _view->addOnVideoErrorCallback({});
    BaseWindowMediator::destroy();
}

}  // namespace game
