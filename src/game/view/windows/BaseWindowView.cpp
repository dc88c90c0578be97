/*
 * Carries a window through one showing: built hidden, given its clip, slid in and slid out.
 * setControlClip clears the state of an earlier showing and measures the new clip, showWindow
 * makes the window visible where it has been placed, and closeWindow hands control back through
 * its callback. Both slides share one tween, so a new slide replaces the running one, and dispose
 * stops the one that is left.
 */
#include "game/view/windows/BaseWindowView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/NativeRoot.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ScreenUtils.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using namespace platform::display;

namespace {

// A device exists once the application has started; before, nothing is wide.
bool wideDevice() {
    return NativeRoot::instance() && ScreenUtils::isWideScreen();
}

}  // namespace

BaseWindowView::BaseWindowView(const std::string& source,
                               std::shared_ptr<const IWindowDisplayParams> displayParams,
                               bool loadInBackground, std::optional<std::string> soundUrl)
    : UIControlView(source, LIBRARY_ITEM, loadInBackground, false),
      _displayParams(std::move(displayParams)),
      _soundUrl(std::move(soundUrl)) {
    _windowName = windowNameOf(source);
    setName(_windowName);
    setVisible(false);
}

std::string BaseWindowView::windowNameOf(const std::string& source) {
    const size_t slash = source.rfind('/');
    std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    // The folder part is already cut off, so a ".zip" in a folder name does not count.
    if (const size_t zip = name.find(".zip"); zip != std::string::npos) name.erase(zip, 4);
    return name;
}

const DisplayObjectAlign& BaseWindowView::displayAlign() const {
    return DisplayObjectAlign::CENTER;
}

void BaseWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    // A window shown again starts afresh: hidden, not closing, without the clip of its
    // last showing.
    if (const auto& old = rootClip(); old && old != clip && old->parent() == this) removeChild(old.get());
    _closing = false;
    _windowReady = false;
    setVisible(false);
    setTouchable(true);
    UIControlView::setControlClip(clip);
    const auto* bounds = clip ? dynamic_cast<const UIShape*>(clip->getChildByName(BOUNDS)) : nullptr;
    // No clip, or a clip without the bounds shape, gives an empty rectangle.
    _bounds = bounds ? bounds->rectangle() : Rect{};
    if (clip && !keepsScaleOnWideScreen() && wideDevice()) {
        clip->setScale(WIDE_SCALE);
        // The size is taken from the shape itself and must follow the clip's scale: 500 by 300
        // becomes 400 by 240.
        _bounds.width *= WIDE_SCALE;
        _bounds.height *= WIDE_SCALE;
    }
    // Sent last, so that a listener asking for displayBounds gets the scaled size.
    _boundsChanged.dispatch(this);
}

DisplayObject* BaseWindowView::clipChildByName(const std::string& name) const {
    // The clip must exist here; clipChild checks that before it calls.
    return rootClip()->getChildByName(name);
}

float BaseWindowView::clipScale() const {
    return rootClip() ? rootClip()->scaleX() : 1.0f;
}

void BaseWindowView::showWindow() {
    setVisible(true);
    // Without a slide the window is ready at once, and neither the finish callback nor the ready
    // signal runs.
    if (!animate()) {
        _windowReady = true;
        return;
    }
    // The present y is the slide's target, so the window must be placed before it is shown: at 120
    // it jumps to -1000 and slides back to 120.
    const float placedY = y();
    setY(HIDDEN_Y);
    slide(placedY, SLIDE_IN_SECONDS, Transitions::EASE_OUT, [this] {
        if (_onAnimFinishCallback) _onAnimFinishCallback();
        // The finish callback above still sees the window as not ready; listeners to the signal
        // see it ready.
        _windowReady = true;
        _readySignal.dispatch(this);
    });
}

void BaseWindowView::closeWindow(std::function<void()> callback) {
    if (!animate()) {
        if (callback) callback();
        return;
    }
    // The callback goes last because it may take the window off the windows list.
    slide(HIDDEN_Y, SLIDE_OUT_SECONDS, Transitions::EASE_IN, [this, callback = std::move(callback)] {
        if (_onCloseAnimFinishCallback) _onCloseAnimFinishCallback();
        if (callback) callback();
    });
}

// The tween starts from the present y, so a close at -400 goes on from there. The replaced slide's
// `done` does not run, so a window closed while sliding in does not become ready through it.
void BaseWindowView::slide(float toY, double seconds, const char* transition, std::function<void()> done) {
    Juggler& juggler = TweenAnimationUtils::juggler();
    // A close during the slide-in takes over from it.
    if (_tween) juggler.remove(_tween.get());
    _tween = std::make_shared<Tween>(sharedSelf(), seconds, transition);
    _tween->animate("y", toY);
    _tween->setOnComplete([this, done = std::move(done)]() mutable {
        // The juggler lets go of a completed tween by itself; this one stays alive until
        // its completion has run.
        const auto finished = std::move(_tween);
        // With _tween already empty and `done` held in a local, the step may start another slide
        // or dispose the window without destroying what is running.
        const auto finish = std::move(done);
        finish();
    });
    juggler.add(_tween);
}

void BaseWindowView::dispose() {
    if (_tween) {
        // A slide stopped here does not run its last step, so a pending close callback is dropped.
        // The juggler may be gone by now, hence the check.
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_tween.get());
        _tween.reset();
    }
    _bounds = {};
    UIControlView::dispose();
}

}  // namespace game
