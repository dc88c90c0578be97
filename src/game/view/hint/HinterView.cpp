#include "game/view/hint/HinterView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

platform::mvc::Signal<>*& classSignal() {
    static platform::mvc::Signal<>* signal = nullptr;
    return signal;
}

}  // namespace

platform::mvc::Signal<>& HinterView::newHinterSignal() {
    if (!classSignal()) classSignal() = new platform::mvc::Signal<>();
    return *classSignal();
}

void HinterView::resetClassState() {
    delete classSignal();
    classSignal() = nullptr;
}

HinterView::HinterView(std::string title, std::string message, float x, float y, double timerMs)
    : UIControlView(SOURCE, ITEM, true, false),
      _titleText(std::move(title)),
      _messageText(std::move(message)),
      _positionX(x),
      _positionY(y),
      _timerMs(timerMs) {
    newHinterSignal().dispatch();
    _newHinter = newHinterSignal().add(_life.guard([this] { close(); }));
}

HinterView::~HinterView() {
    cancelTimer();
}

void HinterView::inject(platform::mvc::Injector& in) {
    UIControlView::inject(in);
    if (_loop) return;
    in.fill(_loop);
    if (_timerMs > 0 && !_closed) _timer = _loop->setTimeout(_life.guard([this] { startFade(); }), _timerMs);
}

platform::display::DisplayObject* HinterView::background() const {
    return rootClip() ? rootClip()->getChildByName("bg") : nullptr;
}

void HinterView::addRemoveHandlers() {
    if (_closed) return;
    cancelTimer();
    if (_loop) _timer = _loop->setTimeout(_life.guard([this] { startFade(); }), FADE_DELAY_MS);
    if (platform::display::Stage* stage = this->stage())
        _stageTouch = stage->addScopedEventListener<TouchEvent>(
            TouchEvent::TOUCH, _life.guard([this, stage](TouchEvent& event) {
                if (event.getTouch(stage, TouchPhase::Ended)) close();
            }));
}

void HinterView::startFade() {
    _timer = 0;
    if (_closed || _fade) return;
    _fade = TweenAnimationUtils::animate(std::static_pointer_cast<HinterView>(sharedSelf()), "alpha", 0,
                                         FADE_SECONDS, "linear");
    if (_fade) _fade->setOnComplete(_life.guard([this] { close(); }));
}

void HinterView::cancelTimer() {
    if (_timer && _loop) _loop->cancel(_timer);
    _timer = 0;
}

void HinterView::close() {
    if (_closed) return;
    _closed = true;
    if (_fade) TweenAnimationUtils::killTween(_fade);
    _fade.reset();
    _stageTouch.reset();
    _newHinter.reset();
    cancelTimer();
    // The parent may hold the last reference: keep the bubble while it leaves.
    const auto self = sharedSelf();
    removeFromParent();
}

void HinterView::dispose() {
    close();
    UIControlView::dispose();
}

}  // namespace game
