/*
 * Moves numeric properties and colours from their current values to end values over time, along an
 * easing curve. Properties are collected first; their start values are read only when the first
 * cycle really begins. Advancing time runs one or more steps, each handling waiting, callbacks,
 * writing values and the end of a cycle, and passes on unused time. Negative current time stands
 * for a delay still running, both before the start and between repeats.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/display/Juggler.h"

namespace platform::display {

namespace {
// NaN marks a start value not read yet, since any ordinary number could be a real one. It has to
// be tested with isnan, as NaN equals nothing, itself included.
constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();
constexpr double TIME_EPSILON = 1e-9;

double channel(uint32_t color, int shift) {
    return static_cast<double>((color >> shift) & 0xff);
}

uint32_t mixColor(uint32_t from, uint32_t to, double ratio) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double c = channel(from, shift) + (channel(to, shift) - channel(from, shift)) * ratio;
        // Curves such as Back and Elastic leave the range 0 to 1, and an unclamped channel would
        // spill into the next. Halfway from 0x000000 to 0xff8000, red is 127.5, rounded to 128,
        // and green is 64, giving 0x804000.
        const double clamped = c < 0 ? 0 : (c > 255 ? 255 : c);
        out |= static_cast<uint32_t>(std::lround(clamped)) << shift;
    }
    return out;
}
}  // namespace

Tween::Tween(double time, std::string_view transition) : _totalTime(std::max(0.0, time)) {
    setTransition(transition);
}

Tween& Tween::add(Property property) {
    _properties.push_back(std::move(property));
    return *this;
}

Tween& Tween::animate(const std::string& property, double endValue) {
    // Checking the name here reports a wrong one while the tween is being set up, not during an
    // advance.
    if (!_named || !_named->numericProperty(property))
        throw std::invalid_argument("Tween: the target has no numeric property \"" + property + "\"");
    return add(Property{property, {}, {}, UNSET, endValue, false});
}

Tween& Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
    if (!getter || !setter) throw std::invalid_argument("Tween: a property needs a getter and a setter");
    return add(Property{{}, std::move(getter), std::move(setter), UNSET, endValue, false});
}

Tween& Tween::animateColor(const std::string& property, uint32_t endColor) {
    if (!_named || !_named->numericProperty(property))
        throw std::invalid_argument("Tween: the target has no numeric property \"" + property + "\"");
    return add(Property{property, {}, {}, UNSET, static_cast<double>(endColor & 0xffffff), true});
}

Tween& Tween::animateColor(std::function<uint32_t()> getter, std::function<void(uint32_t)> setter,
                           uint32_t endColor) {
    if (!getter || !setter) throw std::invalid_argument("Tween: a colour needs a getter and a setter");
    // Colours travel through the same double fields as numbers, cut to 24 bits; a double holds
    // these exactly.
    return add(Property{{},
                        [getter = std::move(getter)] { return static_cast<double>(getter() & 0xffffff); },
                        [setter = std::move(setter)](double v) { setter(static_cast<uint32_t>(v)); },
                        UNSET,
                        static_cast<double>(endColor & 0xffffff),
                        true});
}

Tween& Tween::moveTo(double x, double y) {
    return animate("x", x).animate("y", y);
}
Tween& Tween::scaleTo(double scale) {
    return animate("scaleX", scale).animate("scaleY", scale);
}
Tween& Tween::fadeTo(double alpha) {
    return animate("alpha", alpha);
}
Tween& Tween::rotateTo(double radians) {
    return animate("rotation", radians);
}

std::optional<double> Tween::endValue(std::string_view property) const {
    for (const Property& p : _properties)
        if (p.name == property) return p.end;
    return std::nullopt;
}

void Tween::setDelay(double seconds) {
    if (_started) return;
    // Swaps the old delay for the new one but keeps the time already waited. With a delay of 2 and
    // 0.5 waited, the time is -1.5; a new delay of 3 makes it -2.5. Once the tween has started,
    // the call has no effect.
    _currentTime = _currentTime + _delay - seconds;
    _delay = seconds;
}

void Tween::setRepeatCount(int count) {
    if (count < 0)
        throw std::invalid_argument("Tween: repeat count " + std::to_string(count) + " is negative");
    _repeatCount = count;
}

void Tween::setTransition(std::string_view name) {
    // An unknown name throws here, before either field changes, so the earlier curve stays in use.
    _transitionFunction = Transitions::get(name);
    _transitionName = std::string(name);
}

void Tween::setTransitionFunction(Transitions::Function function) {
    if (!function) throw std::invalid_argument("Tween: the transition function is empty");
    _transitionFunction = std::move(function);
    _transitionName = "custom";
}

double Tween::read(const Property& property) const {
    if (property.get) return property.get();
    return _named->numericProperty(property.name).value_or(0);
}

void Tween::write(Property& property, double value) {
    if (property.set)
        property.set(value);
    else
        _named->setNumericProperty(property.name, value);
}

bool Tween::targetGone() const {
    return _tracksLife && _life.expired();
}

void Tween::advanceTime(double seconds) {
    // Bounded: a cycle of no length consumes nothing, so it gets one step per advance.
    for (int guard = 0; seconds > 0 && !_complete && guard < 1000; ++guard) {
        const double cycle = _totalTime + _repeatDelay;
        const double left = step(seconds);
        if (left >= seconds && cycle <= 0) break;
        seconds = left;
    }
}

double Tween::step(double seconds) {
    // This check comes before anything that reads or writes the target. The tween ends without
    // calling _onComplete.
    if (targetGone()) {
        _complete = true;
        _targetGone = true;
        return 0;
    }
    const double previous = _currentTime;
    const double rest = _totalTime - _currentTime;
    // The surplus has to be worked out before the current time is capped below.
    const double carry = seconds > rest ? seconds - rest : 0;
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    // Frame times of 1/60 s do not add up exactly; a cycle that is due ends this frame.
    if (_totalTime - _currentTime < TIME_EPSILON) _currentTime = _totalTime;
    // A tween with a length does not start at exactly 0, but one of length zero passes here and
    // jumps straight to its end values.
    if (_currentTime < 0 || (_currentTime == 0 && _totalTime > 0)) return 0;  // still waiting

    if (!_started) {
        _started = true;
        if (_onStart) _onStart();
        // The start callback may leave the tween complete; then no property is read or written.
        if (_complete) return 0;
    }
    const double ratio = _totalTime > 0 ? _currentTime / _totalTime : 1.0;
    // With _reverse set, cycles 1, 3 and so on run the curve backwards: a ratio of 0.25 is looked
    // up as 0.75.
    const bool backwards = _reverse && (_cycle % 2 == 1);
    _progress = _transitionFunction(backwards ? 1 - ratio : ratio);
    for (Property& p : _properties) {
        // The start is read once and kept, so repeats begin from the same value and not from where
        // the last cycle ended.
        if (std::isnan(p.start)) p.start = read(p);
        if (p.color)
            write(p, mixColor(static_cast<uint32_t>(p.start), static_cast<uint32_t>(p.end), _progress));
        else
            write(p, p.start + (p.end - p.start) * _progress);
    }
    if (_onUpdate) _onUpdate();

    // A cycle ends only in the step that brings the time up to the total, or in any step when the
    // length is zero.
    if (previous < _totalTime || _totalTime == 0) {
        if (_currentTime < _totalTime) return 0;
    } else {
        return 0;
    }
    // The cycle ended.
    if (_repeatCount == 0 || _repeatCount > 1) {
        if (_repeatCount > 1) --_repeatCount;
        ++_cycle;
        // The repeat delay is waited out as negative time. The state is already that of the next
        // cycle when _onRepeat runs.
        _currentTime = -_repeatDelay;
        if (_onRepeat) _onRepeat();
        return carry;
    }
    _complete = true;
    if (_onComplete) _onComplete();
    return 0;
}

void Tween::completedIn(Juggler& juggler) {
    // The follow-up tween is not started when this one ended because its target vanished.
    if (_nextTween && !_targetGone) juggler.add(_nextTween);
}

}  // namespace platform::display
