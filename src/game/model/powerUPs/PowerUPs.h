#pragma once

#include <memory>

namespace game {

class PowerUPAsset;

// One power-up of the list on show; `execute` applies it.
class PowerUP {
public:
    virtual ~PowerUP() = default;
    virtual void execute() = 0;
};

// The power-ups of the list on show (the power-up window's or the store's): mapped only
// while such a list is.
class PowerUPs {
public:
    virtual ~PowerUPs() = default;
    // The power-up of the configuration, or none.
    virtual std::shared_ptr<PowerUP> getPowerUP(const std::shared_ptr<PowerUPAsset>& asset) = 0;
};

}  // namespace game
