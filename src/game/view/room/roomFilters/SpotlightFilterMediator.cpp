/*
 * Steers the light disc of a SpotlightFilterView from touches, zoom and notifications. initialize
 * needs inject first: it looks up the room, hooks the signals and puts the disc in the middle of
 * the screen. Touches and glides then move the disc and share one interval timer, whose tick
 * compares the disc with the room's view port and shifts the scroll position. A flash runs apart
 * from this, as a fade out, a timeout and a fade back.
 */
#include "game/view/room/roomFilters/SpotlightFilterMediator.h"

#include <algorithm>
#include <typeinfo>

#include "game/model/ScreenSize.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfFlashLightPowerUpActivated.h"
#include "game/notify/NtfScrollToInRoom.h"
#include "game/utils/StaticConstSheet.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/ApplicationView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/roomFilters/SpotlightFilterView.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/utils/SpotFilter.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Transitions.h"

namespace game {

namespace pd = platform::display;

void IsPlainSpotlight::inject(platform::mvc::Injector& in) {
    in.fill(_view);
}

bool IsPlainSpotlight::approve() const {
    const SpotlightFilterView& view = *_view;
    // typeid of a polymorphic reference yields the object's real class, so a view derived from
    // SpotlightFilterView is turned down, where a dynamic_cast would let it through.
    return typeid(view) == typeid(SpotlightFilterView);
}

SpotlightFilterMediator::~SpotlightFilterMediator() = default;

void SpotlightFilterMediator::inject(platform::mvc::Injector& in) {
    std::shared_ptr<SpotlightFilterView> view;
    in.fill(view);
    injectCommon(in, std::move(view));
}

void SpotlightFilterMediator::injectCommon(platform::mvc::Injector& in,
                                           std::shared_ptr<SpotlightFilterView> view) {
    _filter = std::move(view);
    in.fill(_applicationView, _screenSize, _loop, _random, _ntfFlash, _ntfScrollTo, _ntfAnimatePowerUp);
}

void SpotlightFilterMediator::initialize() {
    const auto screen = std::dynamic_pointer_cast<RoomScreenView>(_applicationView->activeScreen());
    // Stays null when the active screen is no RoomScreenView; then no zoom or touch is hooked, and
    // glideTo and autoScrollTick return at once.
    _room = screen ? std::dynamic_pointer_cast<RoomView>(screen->roomClip()) : nullptr;
    if (_room) {
        _zoomChanged = _room->zoomChangedSignal().add([this](double zoom) { onZoom(zoom); });
        _touches = _room->addScopedEventListener(pd::TouchEvent::TOUCH,
                                                 [this](pd::Event& event) { onTouch(event); });
    }
    if (_filter->flicker())
        if (pd::Stage* stage = _filter->stage())
            _frames = stage->addScopedEventListener(
                pd::Event::ENTER_FRAME, [this](pd::Event&) { _filter->spotLight()->flickerUpd(*_random); });
    _flashActivated = _ntfFlash->add([this](double milliseconds) { onFlash(milliseconds); });
    _scrollTo = _ntfScrollTo->add([this](pd::Point point) { glideTo(point); });
    _filter->spotLight()->update(static_cast<float>(_screenSize->currentScreenWidth()) / 2,
                                 static_cast<float>(_screenSize->currentScreenHeight()) / 2);
}

void SpotlightFilterMediator::destroy() {
    // Goes first, so that a timer callback wrapped by guard does not act on a mediator that has
    // ended.
    _life.renew();
    stopAutoScroll();
    if (_flashEnd) _loop->cancel(_flashEnd);
    _flashEnd = 0;
    TweenAnimationUtils::killTween(_flashFade);
    _flashFade.reset();
    _filter->spotLight()->stopGlide();
    _zoomChanged.reset();
    _flashActivated.reset();
    _scrollTo.reset();
    _touches = {};
    _frames = {};
    _room.reset();
}

bool SpotlightFilterMediator::onRoomScreen() const {
    return _room && std::dynamic_pointer_cast<RoomScreenView>(_applicationView->activeScreen()) != nullptr;
}

void SpotlightFilterMediator::onZoom(double zoom) {
    // Multiplies the first radius, not the current one, so zooms do not pile up: with a first
    // radius of 100, zoom 1.5 gives 150 and a following zoom 2 gives 200, not 300.
    _filter->setRadius(_filter->radius() * zoom);
}

void SpotlightFilterMediator::onTouch(pd::Event& event) {
    if (!onRoomScreen()) return;
    auto& touches = static_cast<pd::TouchEvent&>(event);
    const pd::Touch* touch = touches.getTouch(_room->stage());
    if (!touch) return;
    SpotFilter& spot = *_filter->spotLight();
    const pd::Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case pd::TouchPhase::Began:
            spot.startMove(at);
            startAutoScroll(TOUCH_SCROLL_MS);
            break;
        case pd::TouchPhase::Moved:
            if (_room->isZooming()) {
                // A pinch ends the drag, so the disc does not also follow one finger. With fingers
                // at (100, 200) and (300, 400) it goes to stage point (200, 300); with a single
                // touch in the event it stays put.
                spot.stoptMove(at);
                const auto& all = touches.touches();
                // The disc goes midway between the two fingers, wherever the spot lies on the stage.
                if (all.size() >= 2) {
                    const pd::Point mid = spot.globalToLocal({(all[0]->globalX() + all[1]->globalX()) / 2,
                                                              (all[0]->globalY() + all[1]->globalY()) / 2});
                    spot.update(mid.x, mid.y);
                }
                break;
            }
            spot.move(at);
            lightMoved(at);
            break;
        case pd::TouchPhase::Ended:
            spot.stoptMove(at);
            _room->stopScrolling();
            _room->setIsZooming(false);
            stopAutoScroll();
            break;
        default:
            break;
    }
}

void SpotlightFilterMediator::onFlash(double milliseconds) {
    SpotFilter& spot = *_filter->spotLight();
    TweenAnimationUtils::killTween(_flashFade);
    _flashFade =
        TweenAnimationUtils::fade(_filter->spotLight(), 0, FLASH_FADE_SECONDS, pd::Transitions::EASE_IN_BACK);
    spot.setIsFlashActive(true);
    // A second flash during the first drops the pending end and counts its own time from now: 5000
    // ms asked at 3000 ms ends at 8000 ms. A negative time counts as 0.
    if (_flashEnd) _loop->cancel(_flashEnd);
    _flashEnd = _loop->setTimeout(_life.guard([this] {
        // Cleared first, so that neither onFlash nor destroy cancels a handle that has fired.
        _flashEnd = 0;
        endFlash();
    }),
                                  std::max(0.0, milliseconds));
}

void SpotlightFilterMediator::endFlash() {
    _ntfAnimatePowerUp->dispatch(std::string(StaticConstSheet::FLASH_LIGHT), true);
    TweenAnimationUtils::killTween(_flashFade);
    _flashFade = TweenAnimationUtils::fade(_filter->spotLight(), FLASH_END_ALPHA, FLASH_FADE_SECONDS,
                                           pd::Transitions::EASE_OUT_BACK);
    _filter->spotLight()->setIsFlashActive(false);
}

void SpotlightFilterMediator::glideTo(pd::Point roomPoint) {
    if (!_room) return;
    const double viewScale = _room->scaleX() * _room->zoom();
    // The room point takes the content's scale, the room's scale and the zoom in turn: an x of 200
    // with content scale 0.5, room scale 1 and zoom 1.5 gives 200 * 0.5 * 1.5 = 150.
    const pd::Point target{static_cast<float>(roomPoint.x * _room->content()->scaleX() * viewScale),
                           static_cast<float>(roomPoint.y * _room->content()->scaleY() * viewScale)};
    _filter->spotLight()->moveTowards(target);
    startAutoScroll(GLIDE_SCROLL_MS);
}

void SpotlightFilterMediator::startAutoScroll(double periodMs) {
    // One handle is kept, so the old timer must go before a new one starts, or it could no longer
    // be cancelled.
    stopAutoScroll();
    _autoScroll = _loop->setInterval(_life.guard([this] { autoScrollTick(); }), periodMs);
}

void SpotlightFilterMediator::stopAutoScroll() {
    if (_autoScroll) _loop->cancel(_autoScroll);
    _autoScroll = 0;
}

// The light near an edge of the view port scrolls the room that way, within its range.
void SpotlightFilterMediator::autoScrollTick() {
    if (!_room) return;
    SpotFilter& spot = *_filter->spotLight();
    const pd::Point centre = spot.localToGlobal({spot.spot()->x(), spot.spot()->y()});
    const pd::Point topLeft = _room->localToGlobal({0, 0});
    const pd::Point bottomRight = _room->localToGlobal({_room->viewPortWidth(), _room->viewPortHeight()});
    const pd::Rect port{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // With a radius of 100 the band is 200 wide: in a port from 0 to 1000 a centre at 150 scrolls
    // left by SCROLL_STEP, one at 850 right, one at 500 not at all. In a port narrower than two
    // bands the left and top edges win where both match, being tested first.
    const float band = 2 * static_cast<float>(_filter->getRadius());
    float horizontal = _room->horizontalScrollPosition();
    float vertical = _room->verticalScrollPosition();
    if (centre.x < port.x + band)
        horizontal -= SCROLL_STEP;
    else if (centre.x > port.x + port.width - band)
        horizontal += SCROLL_STEP;
    if (centre.y < port.y + band)
        vertical -= SCROLL_STEP;
    else if (centre.y > port.y + port.height - band)
        vertical += SCROLL_STEP;
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the
    // upper bound lies below the lower one. A position of 10 stepped back by 20 ends at 0.
    horizontal = std::clamp(horizontal, 0.0f, static_cast<float>(std::max(0, _room->maxHorizontalScroll())));
    vertical = std::clamp(vertical, 0.0f, static_cast<float>(std::max(0, _room->maxVerticalScroll())));
    _room->setHorizontalScrollPosition(horizontal);
    _room->setVerticalScrollPosition(vertical);
}

}  // namespace game
