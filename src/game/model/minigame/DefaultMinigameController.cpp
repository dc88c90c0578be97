/*
 * Drives a timed room's clock from notifications. Registration arms one-shot listeners for the
 * game's ready and its completion; the ready handler starts the clock at once or, while windows
 * are in the way, leaves a listener that tries again at later interview ends. inject() has to run
 * before register_(), which subscribes to the notifications it fills in.
 */
#include "game/model/minigame/DefaultMinigameController.h"

#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"

namespace game {

DefaultMinigameController::DefaultMinigameController(std::shared_ptr<PlayRoomProfile> profile)
    : TimeModeRoomController(std::move(profile)) {}

DefaultMinigameController::~DefaultMinigameController() = default;

void DefaultMinigameController::inject(platform::mvc::Injector& in) {
    TimeModeRoomController::inject(in);
    in.fill(_ntfReady, _ntfComplited, _ntfStartAnimation, _ntfInterviewEnd);
}

void DefaultMinigameController::register_() {
    TimeModeRoomController::register_();
    _onComplited = _ntfComplited->addOnce([this](bool counts) { onComplited(counts); });
    _onReady = _ntfReady->addOnce([this] { onMinigameReady(); });
}

// The callbacks capture this, so they are dropped before the base class takes itself down.
void DefaultMinigameController::remove() {
    _onComplited.reset();
    _onReady.reset();
    _onInterviewEnd.reset();
    TimeModeRoomController::remove();
}

void DefaultMinigameController::onMinigameReady() {
    _onReady.reset();
    // Goes out before the window check, so its listeners hear it even when the clock has to wait.
    _ntfStartAnimation->dispatch();
    if (checkWindows()) {
        start();
        return;
    }
    _onInterviewEnd = _ntfInterviewEnd->add([this](const std::shared_ptr<Interview>&) {
        if (!checkWindows()) return;
        _onInterviewEnd.reset();
        start();
    });
}

void DefaultMinigameController::start() {
    // The play may be over by the time the last window closes, and the flag keeps the base
    // countdown from being started twice.
    if (_started || ended()) return;
    _started = true;
    TimeModeRoomController::start();
}

// The flag matters to the mini-game quest task only: the play is won either way.
void DefaultMinigameController::onComplited(bool) {
    _onComplited.reset();
    complete();
}

}  // namespace game
