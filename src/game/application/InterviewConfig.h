#pragma once

#include "game/application/FeatureConfig.h"

namespace game {

// The interviews' wiring: the named interview resolver, a new stage for every interview,
// and the stand-in of the interview screen.
class InterviewConfig : public FeatureConfig {
public:
    void configure();
};

}  // namespace game
