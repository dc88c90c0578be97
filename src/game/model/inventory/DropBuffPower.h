#pragma once

#include <string>

namespace game {

// What the drops ask of the active buffs: the summed power of one buff type. The items
// controller reads it from the context when something is mapped under it, else 0.
class DropBuffPower {
public:
    static constexpr const char* COUNT_ITEM_DROP = "count_item_drop";

    virtual ~DropBuffPower() = default;
    virtual double getPower(const std::string& type) const = 0;
};

}  // namespace game
