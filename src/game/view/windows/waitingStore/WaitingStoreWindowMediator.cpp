/*
 * Runs the waiting window from its first showing to its removal. completed() starts the circle's
 * tween, sets the platform's text and arms two independent timers, one to change the text and one
 * to remove the window. destroy() stops whatever of these is still running, whether the window
 * went by itself or was closed from elsewhere.
 */
#include "game/view/windows/waitingStore/WaitingStoreWindowMediator.h"

#include "game/GlobalConst.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/windows/WindowsList.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/waitingStore/WaitingStoreWindowView.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

void WaitingStoreWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _timers);
}

void WaitingStoreWindowMediator::completed() {
    BaseWindowMediator::completed();
    // Half the width serves both axes, which takes the circle to be as high as it is wide.
    if (platform::display::DisplayObject* circle = _view->loadCircle()) {
        // Turns about its centre.
        const float half = circle->width() / 2;
        circle->setPivotX(half);
        circle->setPivotY(half);
        _turn = std::make_shared<platform::display::Tween>(circle->sharedSelf(), TURN_SECONDS,
                                                           platform::display::Transitions::LINEAR);
        // 90 radians in 50 s are 1.8 radians a second, or one turn in about 3.5 s.
        _turn->animate("rotation", TURN_RADIANS);
        _turn->setRepeatCount(0);
        TweenAnimationUtils::juggler().add(_turn);
    }
    // On any other platform the field keeps the text it already has.
    const char* platformText = GlobalConst::IS_ANDROID() ? ANDROID_TEXT
                               : GlobalConst::IS_IOS()   ? IOS_TEXT
                                                         : nullptr;
    if (platformText)
        if (UITextField* info = _view->infoText()) info->setLocalizationKey(platformText);
    // The callback holds a bare `this`, so destroy() must cancel the timer. The handle is cleared
    // first thing when it fires, so that cancelTimers() leaves a spent timer alone.
    _errorTimer = _timers->setTimeout(
        [this] {
            _errorTimer = 0;
            if (UITextField* info = _view->infoText()) info->setLocalizationKey(ERROR_TEXT);
        },
        ERROR_TEXT_MS);
    _giveUpTimer = _timers->setTimeout(
        [this] {
            // Cleared before the window is removed, because the removal leads to destroy() and
            // from there to cancelTimers() while this callback still runs.
            _giveUpTimer = 0;
            // Removing the window ends this mediator: locals only from here.
            const std::shared_ptr<WindowsList> windows = windowsList();
            if (const auto shown = windows->getWindowByClass<WaitingStoreWindowView>())
                windows->removeWindow(shown);
        },
        GIVE_UP_MS);
    showWindow();
}

// A handle of 0 means that nothing is pending. Each one is set to 0 as it is cancelled, so a
// second call does nothing.
void WaitingStoreWindowMediator::cancelTimers() {
    if (_errorTimer) _timers->cancel(std::exchange(_errorTimer, 0));
    if (_giveUpTimer) _timers->cancel(std::exchange(_giveUpTimer, 0));
}

void WaitingStoreWindowMediator::destroy() {
    BaseWindowMediator::destroy();
    if (_turn) {
        // Asked first, so that a window torn down when there is no juggler does not reach for one.
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_turn.get());
        _turn.reset();
    }
    cancelTimers();
}

}  // namespace game
