/*
 * Follows a numeric property and moves the displayed number toward the target less the held-back
 * amount. A source change only stores the target and joins the juggler; advanceTime does the
 * counting, announces each step and leaves the juggler on arrival. Releasing a suspend handle
 * joins again, so the count can catch up.
 */
#include "game/model/binding/AnimationValue.h"

#include <cmath>
#include <limits>

#include "game/model/text/Formatter.h"
#include "game/utils/trigger/SuspendedWithCallback.h"

namespace game {

using platform::core::Value;

std::shared_ptr<AnimationValue> AnimationValue::create(platform::display::Juggler& juggler,
                                                       std::string format, double time, double frameRate) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AnimationValue>(new AnimationValue(juggler, std::move(format), time, frameRate));
}

AnimationValue::AnimationValue(platform::display::Juggler& juggler, std::string format, double time,
                               double frameRate)
    : _juggler(juggler),
      _frameRate(frameRate > 0 ? frameRate : FRAME_RATE),
      _format(std::move(format)),
      _timer(time > 0 ? time : ANIMATION_TIME),
      _target(std::numeric_limits<double>::quiet_NaN()) {}

void AnimationValue::bind(std::shared_ptr<IBindableObject> source, const std::string& property) {
    unbind();
    if (!source) return;
    _source = std::move(source);
    _property = property;
    _sourceConnection = _source->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
            if (name != _property) return;
            const double number = value.toNumber();
            // NaN equals nothing, so a value that is not a number passes this test; advanceTime
            // then turns it into 0.
            if (number == _target) return;
            _target = number;
            join();
        });
    _target = _display = _source->property(property).toNumber();
}

void AnimationValue::unbind() {
    if (!_source) return;
    _sourceConnection.reset();
    leave();
    _source.reset();
    _property.clear();
}

std::string AnimationValue::value() const {
    return game::Formatter::format(_format, _display);
}

Value AnimationValue::property(const std::string& name) const {
    return name == "value" ? Value(value()) : Value();
}

std::shared_ptr<Suspended> AnimationValue::suspend(double amount) {
    if (std::isnan(amount)) return std::make_shared<SuspendedWithCallback>();
    // Amounts of several handles add up: with a target of 100, holding back 30 gives a goal of 70.
    // Taking a handle does not itself start a count.
    _heldBack += amount;
    // A weak pointer lets the animation die before its handle; releasing the handle then does
    // nothing.
    std::weak_ptr<AnimationValue> weak = weak_from_this();
    return std::make_shared<SuspendedWithCallback>([weak, amount] {
        if (const auto self = weak.lock()) {
            self->_heldBack -= amount;
            self->join();
        }
    });
}

void AnimationValue::advanceTime(double seconds) {
    if (std::isnan(_target)) _target = _display = 0;
    _timer -= seconds;
    const double goal = _target - _heldBack;
    // A changed goal restarts the countdown, also when only the held-back amount changed.
    if (goal != _previousGoal) {
        _timer = ANIMATION_TIME;
        _previousGoal = goal;
    }
    const double delta = goal - _display;
    if (delta != 0) {
        // The remaining distance is spread over the remaining frames: 180 to go with 1.5 seconds
        // at 60 frames gives a step of 2. The absolute value keeps the direction right once the
        // timer has run below zero.
        double step = delta / std::fabs(_timer) / _frameRate;
        // Small steps become 1 whatever their direction, since the sign is applied again below:
        // falling from 10 to 5, a step of about -0.06 moves the display to 9.
        if (step > -1 && step < 1) step = 1;
        const double sign = delta > 0 ? 1 : -1;
        // Within one step the count lands; otherwise a rising count rounds its move up
        // and a falling one toward zero.
        _display = std::fabs(step) >= std::fabs(delta) ? goal : _display + std::ceil(std::fabs(step) * sign);
    }
    const Value shown = _display;
    // Listeners receive the bare number; the formatted text comes from property("value").
    _changed.dispatch(this, "value", shown);
    if (_display == goal) {
        _timer = ANIMATION_TIME;
        leave();
    }
}

void AnimationValue::join() {
    _juggler.add(shared_from_this());
}

void AnimationValue::leave() {
    _juggler.remove(this);
}

}  // namespace game
