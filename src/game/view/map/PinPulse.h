#pragma once

#include <memory>

#include "platform/display/IAnimatable.h"

namespace platform::display {
class ColorMatrixFilter;
class DisplayObject;
}  // namespace platform::display

namespace game {

// The pulse of a laboratory pin while its research runs, on the shared tween clock: the
// pin's height rises from 0.5 to 0.7 in 0.3 s along an eased curve while its background
// brightens, falls straight back in 0.3 s as the brightness goes, rests 4 s, and starts
// again until stopped. It holds the pin and the background weakly: a pin that goes ends
// the pulse.
class PinPulse : public platform::display::IAnimatable {
public:
    static constexpr double RISE_S = 0.3;
    static constexpr double FALL_S = 0.3;
    static constexpr double REST_S = 4;
    static constexpr float LOW = 0.5f;
    static constexpr float HIGH = 0.7f;
    // The brightness added to red, green and blue at the top of the rise.
    static constexpr float TOP_OFFSET = 255 / 3.5f;

    struct Frame {
        float scaleY;
        float offset;
    };
    // The share of the rise's way done at `r` (0 to 1) of its time: exact at the ends.
    static double riseCurve(double r);
    // The pulse `seconds` into a cycle (rise, fall, rest).
    static Frame at(double seconds);

    PinPulse(const std::shared_ptr<platform::display::DisplayObject>& pin,
             const std::shared_ptr<platform::display::DisplayObject>& background);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _stopped; }
    // Where it stands, or (`rest`) back at 0.5 with the background's filter removed.
    void stop(bool rest);

private:
    void show(const Frame& frame);

    std::weak_ptr<platform::display::DisplayObject> _pin;
    std::weak_ptr<platform::display::DisplayObject> _background;
    std::shared_ptr<platform::display::ColorMatrixFilter> _filter;
    double _time = 0;
    bool _stopped = false;
};

}  // namespace game
