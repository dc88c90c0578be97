#pragma once

namespace game {

// A twist of the room: what changes when the twister's darkening is at its darkest.
class ITwister {
public:
    virtual ~ITwister() = default;
    virtual void letsDoTheTwist() = 0;
};

}  // namespace game
