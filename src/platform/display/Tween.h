#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/IAnimatable.h"
#include "platform/display/INumericProperties.h"
#include "platform/display/Transitions.h"

namespace platform::display {

// Moves numeric properties from the values they have when the tween starts (read on
// its first advance after the delay) to end values, over a time in seconds, shaped by a
// transition curve. A tween with a shared target stops quietly once the target is gone.
class Tween : public IAnimatable {
public:
    using Callback = std::function<void()>;

    // A tween of `target`; named properties need a target with numeric properties.
    template <class T>
    Tween(const std::shared_ptr<T>& target, double time, std::string_view transition = Transitions::LINEAR)
        : Tween(time, transition) {
        _target = identity(target.get());
        _life = target;
        _tracksLife = static_cast<bool>(target);
        if constexpr (std::is_base_of_v<INumericProperties, T>) {
            _named = target.get();
        } else if constexpr (std::is_polymorphic_v<T>) {
            _named = dynamic_cast<INumericProperties*>(target.get());
        }
    }
    // A tween of values reached through getters and setters only.
    explicit Tween(double time, std::string_view transition = Transitions::LINEAR);

    // A named numeric property of the target. Fails when the target has no such property.
    Tween& animate(const std::string& property, double endValue);
    Tween& animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);
    // A colour 0xRRGGBB, each channel on its own.
    Tween& animateColor(const std::string& property, uint32_t endColor);
    Tween& animateColor(std::function<uint32_t()> getter, std::function<void(uint32_t)> setter,
                        uint32_t endColor);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& rotateTo(double radians);

    // The end value given for a named property, if any.
    std::optional<double> endValue(std::string_view property) const;

    // The target's identity: the address of the whole object, whichever base it was
    // given through.
    const void* target() const { return _target; }
    template <class T>
    static const void* identity(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }
    double totalTime() const { return _totalTime; }
    // Seconds into the current cycle; negative during a delay.
    double currentTime() const { return _currentTime; }
    // The transition's value at the current time (from 0 to 1, or back when reversed).
    double progress() const { return _progress; }
    bool isComplete() const override { return _complete; }

    double delay() const { return _delay; }
    // Only before the tween has started.
    void setDelay(double seconds);
    // 0 repeats for ever.
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count);
    double repeatDelay() const { return _repeatDelay; }
    void setRepeatDelay(double seconds) { _repeatDelay = seconds; }
    // Every other cycle runs backwards.
    bool reverse() const { return _reverse; }
    void setReverse(bool value) { _reverse = value; }
    const std::string& transition() const { return _transitionName; }
    void setTransition(std::string_view name);
    void setTransitionFunction(Transitions::Function function);

    void setOnStart(Callback callback) { _onStart = std::move(callback); }
    void setOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void setOnRepeat(Callback callback) { _onRepeat = std::move(callback); }
    void setOnComplete(Callback callback) { _onComplete = std::move(callback); }
    // Added to the same juggler when this tween completes there.
    const std::shared_ptr<Tween>& nextTween() const { return _nextTween; }
    void setNextTween(std::shared_ptr<Tween> tween) { _nextTween = std::move(tween); }

    void advanceTime(double seconds) override;
    void completedIn(Juggler& juggler) override;

private:
    struct Property {
        std::string name;  // empty: reached through the functions
        std::function<double()> get;
        std::function<void(double)> set;
        double start;
        double end;
        bool color;
    };

    Tween& add(Property property);
    double read(const Property& property) const;
    void write(Property& property, double value);
    bool targetGone() const;
    // One step within a cycle; returns the seconds left over past the cycle's end.
    double step(double seconds);

    const void* _target = nullptr;
    std::weak_ptr<void> _life;
    bool _tracksLife = false;
    INumericProperties* _named = nullptr;

    std::vector<Property> _properties;
    std::string _transitionName;
    Transitions::Function _transitionFunction;
    double _totalTime;
    double _currentTime = 0;
    double _delay = 0;
    double _progress = 0;
    double _repeatDelay = 0;
    int _repeatCount = 1;
    int _cycle = 0;
    bool _reverse = false;
    bool _started = false;
    bool _complete = false;
    bool _targetGone = false;
    Callback _onStart, _onUpdate, _onRepeat, _onComplete;
    std::shared_ptr<Tween> _nextTween;
};

}  // namespace platform::display
