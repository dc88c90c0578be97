#pragma once

#include "game/application/FeatureConfig.h"

namespace game {

// The interviews' wiring: the named interview resolver.
class InterviewConfig : public FeatureConfig {
public:
    void configure();
};

}  // namespace game
