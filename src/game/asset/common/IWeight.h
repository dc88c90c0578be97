#pragma once

#include "game/asset/common/IItem.h"

namespace game {

// A record picked among others in proportion to its weight.
class IWeight : public virtual IItem {
public:
    virtual double weight() const = 0;
};

}  // namespace game
