#pragma once

#include "game/asset/common/IItem.h"

namespace game {

// A record that drops on its own with a percentage chance.
class IChance : public virtual IItem {
public:
    virtual double chance() const = 0;
};

}  // namespace game
