/*
 * Runs the life of a hint bubble from its announcement to its removal. Construction sends a
 * class-wide signal that closes earlier bubbles, injection starts the opener's timer, and
 * addRemoveHandlers adds the longer timer and the stage touch. Either timer leads through
 * startFade to close, while a touch or a newer bubble goes to close directly. The _closed flag
 * lets close do its work once and keeps later calls from starting timers or a fade.
 */
#include "game/view/hint/HinterView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The class-wide signal, made afresh for each run of the game by its run scope.
std::unique_ptr<platform::mvc::Signal<>>& classSignal() {
    static std::unique_ptr<platform::mvc::Signal<>> signal;
    return signal;
}

}  // namespace

platform::mvc::Signal<>& HinterView::newHinterSignal() {
    if (!classSignal()) classSignal() = std::make_unique<platform::mvc::Signal<>>();
    return *classSignal();
}

void HinterView::resetClassState() {
    classSignal().reset();
}

HinterView::HinterView(std::string title, std::string message, float x, float y, double timerMs)
    : UIControlView(SOURCE, ITEM, true, false),
      _titleText(std::move(title)),
      _messageText(std::move(message)),
      _positionX(x),
      _positionY(y),
      _timerMs(timerMs) {
    // Dispatched before this bubble subscribes: with A open and B being built, A closes and B does
    // not hear its own announcement. The reverse order would make B close itself.
    newHinterSignal().dispatch();
    _newHinter = newHinterSignal().add(_life.guard([this] { close(); }));
}

HinterView::~HinterView() {
    cancelTimers();
}

void HinterView::inject(platform::mvc::Injector& in) {
    UIControlView::inject(in);
    // A later injection returns here, so the opener's timer is started once at most.
    if (_loop) return;
    in.fill(_loop);
    if (_timerMs > 0 && !_closed)
        _timer = _loop->setTimeout(_life.guard([this] {
            // The handle has run out; zeroing it keeps cancelTimers from cancelling it later.
            _timer = 0;
            startFade();
        }),
                                   _timerMs);
}

platform::display::DisplayObject* HinterView::background() const {
    return rootClip() ? rootClip()->getChildByName("bg") : nullptr;
}

void HinterView::addRemoveHandlers() {
    if (_closed) return;
    // Beside the opener's own timer: whichever ends first fades the bubble.
    if (_loop && !_fadeDelay)
        _fadeDelay = _loop->setTimeout(_life.guard([this] {
            _fadeDelay = 0;
            startFade();
        }),
                                       FADE_DELAY_MS);
    if (platform::display::Stage* stage = this->stage())
        _stageTouch = stage->addScopedEventListener<TouchEvent>(
            TouchEvent::TOUCH, _life.guard([this, stage](TouchEvent& event) {
                if (event.getTouch(stage, TouchPhase::Ended)) close();
            }));
}

void HinterView::startFade() {
    // Both timers may end here, but a running fade is not started again.
    if (_closed || _fade) return;
    _fade = TweenAnimationUtils::animate(std::static_pointer_cast<HinterView>(sharedSelf()), "alpha", 0,
                                         FADE_SECONDS, "linear");
    if (_fade) _fade->setOnComplete(_life.guard([this] { close(); }));
}

void HinterView::cancelTimers() {
    for (platform::runtime::EventLoop::Handle* timer : {&_timer, &_fadeDelay}) {
        if (*timer && _loop) _loop->cancel(*timer);
        *timer = 0;
    }
}

void HinterView::close() {
    if (_closed) return;
    _closed = true;
    // Without this a fade in progress would go on changing the alpha of a bubble that has left the
    // stage.
    if (_fade) TweenAnimationUtils::killTween(_fade);
    _fade.reset();
    _stageTouch.reset();
    _newHinter.reset();
    cancelTimers();
    // The parent may hold the last reference: keep the bubble while it leaves.
    const auto self = sharedSelf();
    removeFromParent();
}

void HinterView::dispose() {
    // Closing takes the bubble off its parent, which may hold its last reference.
    const auto self = sharedSelf();
    close();
    UIControlView::dispose();
}

}  // namespace game
