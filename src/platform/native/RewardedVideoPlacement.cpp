/*
 * Runs one placement through a cycle of loading, ready, playing and idle again, with a loop timer
 * behind each delayed step. Calls that do not fit the current state return without a journal entry
 * or a report.
 */
#include "platform/native/RewardedVideoPlacement.h"

namespace platform::native {

RewardedVideoPlacement::RewardedVideoPlacement(OfferWallSdk& sdk, runtime::EventLoop& loop, std::string name,
                                               Listener listener)
    : _sdk(sdk), _loop(loop), _name(std::move(name)), _listener(std::move(listener)) {}

RewardedVideoPlacement::~RewardedVideoPlacement() {
    // The timer callbacks capture this, so a waiting one must not outlive the placement.
    if (_timer) _loop.cancel(_timer);
}

void RewardedVideoPlacement::record(const std::string& event) {
    _sdk.journal().record("offer-wall", event, {{"placement", _name}});
}

void RewardedVideoPlacement::requestContent() {
    if (_state != State::IDLE) return;
    record("video-request");
    if (!_sdk.servesContent()) {
        const std::string why =
            _sdk.connected() ? "the offer wall has no video to offer" : "the offer wall is not connected";
        // Reported on the loop, as the SDK's own answers come.
        _timer = _loop.setTimeout(
            [this, why] {
                // The state has stayed IDLE, so the listener may request again from its failure
                // report.
                _timer = 0;
                record("video-failed");
                if (_listener.failed) _listener.failed(why);
            },
            0);
        return;
    }
    _state = State::LOADING;
    _timer = _loop.setTimeout(
        [this] {
            _timer = 0;
            _state = State::READY;
            record("video-ready");
            if (_listener.ready) _listener.ready();
        },
        LOAD_MS);
}

void RewardedVideoPlacement::showContent() {
    if (_state != State::READY) return;
    _state = State::PLAYING;
    record("video-shown");
    _timer = _loop.setTimeout(
        [this] {
            // The handle and the state are settled before the listener is called, so it can
            // request the next video at once and the new timer's handle is not overwritten.
            _timer = 0;
            _state = State::IDLE;
            record("video-dismissed");
            if (_listener.dismissed) _listener.dismissed();
        },
        PLAY_MS);
}

}  // namespace platform::native
