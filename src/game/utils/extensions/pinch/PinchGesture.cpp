/*
 * Turns touch and key events into the virtual steps rotate, scale and updatePosition, so a
 * subclass can replace the effect and keep the event handling. The target and its stage are held
 * weakly, and the handlers give up once the target is gone. Touch listening lasts until dispose(),
 * while the key listener follows the target on and off the stage. Hovering stores the pointer
 * position that a later key press uses.
 */
#include "game/utils/extensions/pinch/PinchGesture.h"

#include <algorithm>
#include <cmath>

#include "game/model/tutorials/TutorialEvent.h"
#include "game/utils/extensions/pinch/ILaserLayerView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace {

// Tells the tutorial which way the player zoomed.
void announce(platform::display::DisplayObject& target, const char* gesture) {
    TutorialEvent event(gesture);
    target.dispatchEvent(event);
}

}  // namespace

using namespace platform::display;

PinchGesture::PinchGesture(const std::shared_ptr<DisplayObject>& target) : _target(target) {
    if (!target) return;
    if (auto scale = laserScale()) _lastScale = *scale;
    _touchListener =
        target->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
    // Keys come from the stage the target is on, whenever it is on one.
    _addedListener = target->addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { listenToStage(); });
    _removedListener =
        target->addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { stopListeningToStage(); });
    // A target already on a stage has had its added event, so the first attempt is made here.
    listenToStage();
}

PinchGesture::~PinchGesture() {
    // The listeners capture a raw this, so they must be removed before the object goes. A
    // destructor does not reach a subclass's override, hence the qualified call.
    PinchGesture::dispose();
}

void PinchGesture::listenToStage() {
    // Dropping the previous listener first keeps one key press from being handled twice when this
    // runs again.
    stopListeningToStage();
    auto target = _target.lock();
    Stage* stage = target ? target->stage() : nullptr;
    if (!stage) return;
    _stage = stage->sharedSelf();
    _keyListener = stage->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                                                          [this](KeyboardEvent& e) { onKeyDown(e); });
}

void PinchGesture::stopListeningToStage() {
    // Uses the remembered stage, so the listener can be removed even when the target no longer
    // leads to it.
    if (auto stage = _stage.lock()) stage->removeEventListener(_keyListener);
    _stage.reset();
    _keyListener = 0;
}

void PinchGesture::dispose() {
    stopListeningToStage();
    if (auto target = _target.lock()) {
        target->removeEventListener(_touchListener);
        target->removeEventListener(_addedListener);
        target->removeEventListener(_removedListener);
    }
    _target.reset();
}

// Empty when the target is gone, is no ILaserLayerView or has no layer; callers then leave
// _lastScale as it is.
std::optional<float> PinchGesture::laserScale() const {
    auto* view = dynamic_cast<ILaserLayerView*>(target());
    if (!view || !view->laserLayer()) return std::nullopt;
    return view->laserLayer()->scaleX();
}

Point PinchGesture::toParent(Point global) const {
    DisplayObject* t = target();
    if (!t || !t->parent()) return global;
    return t->parent()->globalToLocal(global);
}

void PinchGesture::onTouch(TouchEvent& event) {
    // The local shared pointer keeps the target alive while its own listeners run.
    const auto target = _target.lock();
    if (!target) return;

    // Zoom is judged when a finger lifts, against the scale at the previous lift or key press: 1.0
    // then 1.3 announces TUTOR_ZOOM, and equal scales announce nothing.
    if (!event.getTouches(target.get(), TouchPhase::Ended).empty()) {
        if (auto scale = laserScale()) {
            if (*scale > _lastScale) announce(*target, TUTOR_ZOOM);
            if (*scale < _lastScale) announce(*target, TUTOR_ZOOM_MIN);
            _lastScale = *scale;
        }
    }

    const auto moved = event.getTouches(target.get(), TouchPhase::Moved);
    if (moved.size() == 2) {
        DisplayObject* space = target->parent();
        const Point a = moved[0]->getLocation(space), b = moved[1]->getLocation(space);
        const Point pa = moved[0]->getPreviousLocation(space), pb = moved[1]->getPreviousLocation(space);
        // The difference may be off by a full turn, which gives the same orientation. With a
        // staying at (0,0) and b going from (100,0) to (0,100), it is -π/2 - π = -3π/2, equivalent
        // to a quarter turn of π/2.
        const float angle = std::atan2(a.y - b.y, a.x - b.x) - std::atan2(pa.y - pb.y, pa.x - pb.x);
        const float before = std::hypot(pa.x - pb.x, pa.y - pb.y);
        const float now = std::hypot(a.x - b.x, a.y - b.y);
        rotate(angle);
        // Fingers 100 apart that move to 150 apart give a factor of 1.5.
        if (before > 0) scale(now / before);  // fingers that started on one point give no factor
        updatePosition(a, b);
    }

    if (Touch* hover = event.getTouch(target.get(), TouchPhase::Hover))
        _pointer = Point{hover->globalX(), hover->globalY()};
}

void PinchGesture::onKeyDown(KeyboardEvent& event) {
    const auto target = _target.lock();
    if (!target) return;
    // Ctrl is tested first, so it wins when both modifiers are held.
    if (event.ctrlKey()) {
        scale(0.9);
        const Point p = toParent(_pointer);
        updatePosition(p, p);
        announce(*target, TUTOR_ZOOM_MIN);
    } else if (event.shiftKey()) {
        scale(1.1);
        const Point p = toParent(_pointer);
        updatePosition(p, p);
        announce(*target, TUTOR_ZOOM);
    }
    // Moves the baseline along, so the next lifted finger does not announce this key's zoom again.
    if (auto scale = laserScale()) _lastScale = *scale;
}

void PinchGesture::rotate(float angle) {
    if (DisplayObject* t = target()) t->setRotation(t->rotation() + angle);
}

void PinchGesture::updatePosition(Point a, Point b) {
    if (DisplayObject* t = target()) t->setPosition((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void PinchGesture::scale(double factor) {
    DisplayObject* t = target();
    if (!t) return;
    // A hair of rounding below 1 counts as 1, so zooming in and back out again returns
    // to the floor instead of sticking just above it.
    constexpr float ROUNDING = 1e-5f;
    const auto sx = static_cast<float>(t->scaleX() * factor);
    const auto sy = static_cast<float>(t->scaleY() * factor);
    // Both axes must pass or neither changes, which keeps their proportion: scales 1.05 and 2 with
    // factor 0.9 give 0.945 and 1.8, and the step is refused.
    if (sx >= 1 - ROUNDING && sy >= 1 - ROUNDING) {
        t->setScaleX(std::max(1.f, sx));
        t->setScaleY(std::max(1.f, sy));
    }
}

}  // namespace game
