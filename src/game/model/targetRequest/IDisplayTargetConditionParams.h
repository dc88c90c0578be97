#pragma once

#include "game/model/targetRequest/DisplayTargetCandidate.h"

namespace game {

// One parameter of a display-target request: its target and the test a candidate passes.
class IDisplayTargetConditionParams {
public:
    virtual ~IDisplayTargetConditionParams() = default;
    virtual const DisplayTarget& target() const = 0;
    virtual bool isTrue(const DisplayTargetCandidate& candidate) const = 0;
};

}  // namespace game
