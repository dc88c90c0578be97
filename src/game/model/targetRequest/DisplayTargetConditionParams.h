/*
 * Lets a request parameter be built from a target and a callable, with no class of its own for
 * each test.
 */
#pragma once

#include <functional>

#include "game/model/targetRequest/IDisplayTargetConditionParams.h"

namespace game {

// A parameter made of a target and a test function.
class DisplayTargetConditionParams : public IDisplayTargetConditionParams {
public:
    using Test = std::function<bool(const DisplayTargetCandidate&)>;

    DisplayTargetConditionParams(DisplayTarget target, Test test)
        : _target(std::move(target)), _test(std::move(test)) {}

    const DisplayTarget& target() const override { return _target; }
    // An empty test accepts no candidate; calling it would throw std::bad_function_call.
    bool isTrue(const DisplayTargetCandidate& candidate) const override { return _test && _test(candidate); }

private:
    DisplayTarget _target;
    Test _test;
};

}  // namespace game
