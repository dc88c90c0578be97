#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class NtfAnimatePowerUp;
class RoomTimeWarningLevel;

// The countdown's warning level, announced every frame: when it changes to 1 (under 20 s)
// or 2 (under 10 s) the overtime slot is asked to pulse; the same level again does nothing.
class AnimatePowerUpSlotOverTime {
public:
    static constexpr const char* OVER_TIME = "overTime";

    void inject(platform::mvc::Injector& in);
    void execute(int level);

private:
    std::shared_ptr<RoomTimeWarningLevel> _level;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimate;
};

}  // namespace game
