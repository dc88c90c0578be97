#pragma once

#include "game/application/FeatureConfig.h"

namespace game {

// The interviews' wiring: the named interview resolver, a new stage for every interview,
// the interview screen and its content view.
class InterviewConfig : public FeatureConfig {
public:
    void configure();
};

}  // namespace game
