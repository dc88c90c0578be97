#pragma once

#include <memory>

namespace game {

class Suspended;

// A room item that a power-up can hold: held, it counts as locked, the twister leaves it
// in its place and the search list keeps it until the hold is released.
class IPowerUpTarget {
public:
    virtual ~IPowerUpTarget() = default;
    virtual std::shared_ptr<Suspended> suspend(const void* source) = 0;
    virtual bool isLocked() const = 0;
};

}  // namespace game
