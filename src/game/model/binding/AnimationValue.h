#pragma once

#include <memory>
#include <string>

#include "game/model/binding/IPropertyObject.h"
#include "game/utils/IDestroyable.h"
#include "game/utils/trigger/Suspended.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Signal.h"

namespace game {

// A shown number that counts toward its model's value instead of jumping: any distance
// takes about 1.5 seconds, at an even pace and by at least one unit a frame. The count
// runs on the juggler of the frame loop and leaves it when it lands. Its property
// "value" is the shown number formatted with the format ("%d" gives whole numbers).
//
// Whole numbers count exactly as described; a fractional goal is landed on exactly once
// the remaining distance is within one frame's step.
class AnimationValue : public IBindableObject,
                       public IDestroyable,
                       public platform::display::IAnimatable,
                       public std::enable_shared_from_this<AnimationValue> {
public:
    static constexpr double ANIMATION_TIME = 1.5;
    static constexpr double FRAME_RATE = 60;

    // Made only as a shared object, since the juggler holds it while it counts.
    static std::shared_ptr<AnimationValue> create(platform::display::Juggler& juggler, std::string format,
                                                  double time = 0, double frameRate = FRAME_RATE);

    // Follows `property` of `source` (and stops following any earlier source); the
    // current value shows at once, without counting.
    void bind(std::shared_ptr<IBindableObject> source, const std::string& property);
    void unbind();
    // Stops following and counting (a binding that shows the value destroys it).
    void destroy() override { unbind(); }

    std::string value() const;
    double display() const { return _display; }
    double target() const { return _target; }
    // Holds `amount` of the target back from the display until the handle is released;
    // the count then catches up. A not-a-number amount gives a handle that does nothing.
    std::shared_ptr<Suspended> suspend(double amount);

    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool hasProperty(const std::string& name) const override { return name == "value"; }
    Value property(const std::string& name) const override;
    // The shown text follows the model only.
    void setProperty(const std::string&, const Value&) override {}

    void advanceTime(double seconds) override;

private:
    AnimationValue(platform::display::Juggler& juggler, std::string format, double time, double frameRate);

    void join();
    void leave();

    platform::display::Juggler& _juggler;
    double _frameRate;
    std::string _format;
    double _timer;
    std::shared_ptr<IBindableObject> _source;
    std::string _property;
    platform::mvc::ScopedConnection _sourceConnection;
    double _target;
    double _display = 0;
    double _heldBack = 0;
    double _previousGoal = 0;
    PropertyChangedSignal _changed;
};

}  // namespace game
