/*
 * Keeps the state that lasts over several showings of the time-over window: the price, the
 * permission to watch and the one video request. Events of the video placement pass through the
 * listener to videoReady(), videoDismissed() or videoFailed(), which call whatever callbacks the
 * present mediator has set. The child getters look up the clip's parts by name.
 */
#include "game/view/windows/room/TimeOverWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/core/Log.h"
#include "platform/native/RewardedVideoPlacement.h"

namespace game {

TimeOverWindowView::TimeOverWindowView(platform::native::OfferWallSdk* sdk,
                                       platform::runtime::EventLoop* loop)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)), _sdk(sdk), _loop(loop) {
    _listener.videoReadyCallback([this] { videoReady(); });
    _listener.videoWatchedCallback([this] { videoDismissed(); });
    _listener.errorCallback([this] { videoFailed(); });
}

// Defined here because the header only forward-declares RewardedVideoPlacement, and the unique_ptr
// needs the full type to delete it.
TimeOverWindowView::~TimeOverWindowView() = default;

void TimeOverWindowView::requestAdContent() {
    if (_requested) return;
    // Set before any outcome is known, so a failed request also blocks further ones; only a
    // dismissed video clears it.
    _requested = true;
    if (!_sdk || !_loop) {
        // The missing service is reported through the same listener as a real failure.
        _listener.placementListener().failed("no offer wall");
        return;
    }
    _placement = std::make_unique<platform::native::RewardedVideoPlacement>(*_sdk, *_loop, PLACEMENT,
                                                                            _listener.placementListener());
    _placement->requestContent();
}

void TimeOverWindowView::addVideoReadyCallback(Callback ready) {
    // A video that loaded before the window was shown has already sent its ready event, so the new
    // callback is run now instead of waiting for another.
    if (_placement && _placement->contentReady() && _placement->contentAvailable() && !_listener.failed()) {
        if (ready) ready();
        return;
    }
    _ready = std::move(ready);
}

// Keeps the error callback; a caller that is going away must replace that one itself.
void TimeOverWindowView::removeCallbacks() {
    _ready = {};
    _watched = {};
}

void TimeOverWindowView::showVideo() {
    if (_placement && _placement->contentReady() && _placement->contentAvailable()) _placement->showContent();
}

void TimeOverWindowView::videoReady() {
    // A video that becomes ready while none is allowed, or between two showings, is not announced;
    // addVideoReadyCallback() finds it later.
    if (!_canWatchAd || !_ready) return;
    // Called through a copy, since the callback may clear or replace the member, which would
    // destroy a function while it runs. The other two events do the same.
    const Callback ready = _ready;
    ready();
}

void TimeOverWindowView::videoDismissed() {
    // A watched video lets the next time-out ask for a new one.
    _requested = false;
    if (!_watched) return;
    const Callback watched = _watched;
    watched();
}

void TimeOverWindowView::videoFailed() {
    platform::core::Log::info("window_time_over: no rewarded video");
    if (!_error) return;
    const Callback error = _error;
    error();
}

void TimeOverWindowView::dispose() {
    // The listener is shut first, so that tearing down the placement does not reach the callbacks.
    _listener.destroy();
    _placement.reset();
    removeCallbacks();
    _error = {};
    BaseWindowView::dispose();
}

UITextField* TimeOverWindowView::itemsCount() const {
    return clipChild<UITextField>("items_count_txt");
}

platform::display::DisplayObjectContainer* TimeOverWindowView::timeImage() const {
    return clipChild<platform::display::DisplayObjectContainer>("time_image");
}

platform::display::DisplayObject* TimeOverWindowView::background() const {
    return clipChild<platform::display::DisplayObject>("bg");
}

UIShape* TimeOverWindowView::backgroundBounds() const {
    return clipChild<UIShape>("bg_bounds");
}

UITextField* TimeOverWindowView::title() const {
    return clipChild<UITextField>("title_txt");
}

UIButton* TimeOverWindowView::buyButton() const {
    return clipChild<UIButton>("btn_buy");
}

UIButton* TimeOverWindowView::videoButton() const {
    return clipChild<UIButton>("btn_video");
}

UIButton* TimeOverWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

}  // namespace game
