#pragma once

#include <memory>

#include "game/utils/Enum.h"

namespace platform::controls {
class ProgressBar;
}
namespace platform::display {
class Tween;
}

namespace game::keyframeData {

// How a progress bar control moves to a new value: CONST_TIME glides there in 0.5
// seconds, CONST_SPEED at one whole unit a second (0.1 seconds for every 0.1), both
// linear and beside any glide already running; NO_ANIMATION stops every glide of the bar
// and shows the value at once.
class ProgressAnimation final : public EnumOf<ProgressAnimation> {
public:
    static const ProgressAnimation CONST_TIME;
    static const ProgressAnimation CONST_SPEED;
    static const ProgressAnimation NO_ANIMATION;

    static constexpr double CONST_TIME_DURATION = 0.5;
    static constexpr double STEP = 0.1;
    static constexpr double STEP_TIME = 0.1;

    // The glide started on the frame loop's juggler, or null for NO_ANIMATION.
    std::shared_ptr<platform::display::Tween> apply(
        const std::shared_ptr<platform::controls::ProgressBar>& progressBar, double targetProgress) const;

private:
    using EnumOf::EnumOf;
};

inline const ProgressAnimation ProgressAnimation::CONST_TIME{"const_time"};
inline const ProgressAnimation ProgressAnimation::CONST_SPEED{"const_speed", 1};
inline const ProgressAnimation ProgressAnimation::NO_ANIMATION{"no_animation", 2};

}  // namespace game::keyframeData
