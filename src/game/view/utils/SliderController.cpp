/*
 * Turns drags of a knob into a number from 0 to 1, and such a number back into a knob position.
 * The constructor measures the track once; from then on the knob's x is the only store of the
 * value, and value() works it out anew on each call. Drags and setValue both end in moveKnobTo,
 * which clamps the x and refreshes the pictures, but only the touch handler dispatches the change.
 */
#include "game/view/utils/SliderController.h"

#include <algorithm>
#include <string>

#include "game/asset/xmlui/UIShape.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const platform::display::Rect& shapeOf(platform::display::DisplayObjectContainer& slider, const char* name) {
    auto* shape = dynamic_cast<UIShape*>(slider.getChildByName(name));
    if (!shape)
        throw platform::core::Error(std::string("SliderController: the slider has no \"") + name +
                                    "\" shape");
    return shape->rectangle();
}

}  // namespace

SliderController::SliderController(std::shared_ptr<platform::display::DisplayObjectContainer> slider)
    : BaseController(std::move(slider)) {
    if (!clip()) throw platform::core::Error("SliderController: no slider");
    platform::display::DisplayObject* knob = clip()->getChildByName("btn");
    if (!knob) throw platform::core::Error("SliderController: the slider has no knob \"btn\"");
    _knob = knob->sharedSelf();
    const platform::display::Rect& track = shapeOf(*clip(), "slider_bounds");
    const platform::display::Rect& knobBounds = shapeOf(*clip(), "slider_btn_bounds");
    // A track at x 10, 200 wide, with a knob 40 wide gives _minX 10, _maxX 170 and _range 160.
    _minX = track.x;
    _maxX = static_cast<double>(track.x) + track.width - knobBounds.width;
    _range = _maxX - _minX;
    _knobTouch = _knob->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& event) {
        platform::display::Touch* touch = event.getTouch(_knob.get());
        if (!touch || (touch->phase() != TouchPhase::Moved && touch->phase() != TouchPhase::Ended)) return;
        // The finger's step is added, not its position, so the knob does not jump to the finger
        // when gripped off centre.
        moveKnobTo(_knob->x() + (touch->globalX() - touch->previousGlobalX()));
        propertyChangedSignal().dispatch(std::any(value()));
    });
}

double SliderController::value() const {
    // A track no wider than the knob leaves it nowhere to go: it stands at 0.
    if (_range <= 0) return 0;
    // With _minX 10 and _range 160, x 90 reads 0.5, while x 10.5 gives about 0.003 and snaps to 0.
    const double ratio = (_knob->x() - _minX) / _range;
    if (ratio < 0.005) return 0;
    if (ratio > 0.995) return 1;
    return ratio;
}

void SliderController::setValue(double value) {
    moveKnobTo(std::clamp(value, 0.0, 1.0) * _range + _minX);
}

void SliderController::moveKnobTo(double x) {
    // On a track narrower than the knob _maxX lies below _minX, and std::clamp is undefined for
    // reversed bounds, so the upper one is raised to _minX.
    _knob->setX(static_cast<float>(std::clamp(x, _minX, std::max(_minX, _maxX))));
    updatePictures();
}

void SliderController::updatePictures() {
    auto* on = clip()->getChildByName("on");
    auto* off = clip()->getChildByName("off");
    // The exact comparison works because value() returns a literal 0 near the start.
    const bool isOff = value() == 0;
    if (on) on->setAlpha(isOff ? 0.5f : 1);
    if (off) off->setAlpha(isOff ? 1 : 0.5f);
}

void SliderController::destroy() {
    _knobTouch.reset();
    BaseController::destroy();
}

}  // namespace game
