#pragma once

#include <functional>

#include "game/model/room/roomMode/ITwister.h"

namespace game {

// A twist that runs the action it was made with: the twister's moves its items to other
// places.
class PositionTwist final : public ITwister {
public:
    explicit PositionTwist(std::function<void()> action) : _action(std::move(action)) {}

    void letsDoTheTwist() override {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

}  // namespace game
