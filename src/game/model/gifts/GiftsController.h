#pragma once

#include <vector>

#include "platform/core/Value.h"

namespace game {

// Gifts and thanks received from friends.
class GiftsController {
public:
    // Takes received gift entries in order; an entry with the "@pk" of a held one
    // replaces it.
    void addGifts(const platform::core::Value& list);
    const std::vector<platform::core::Value>& gifts() const { return _gifts; }

private:
    std::vector<platform::core::Value> _gifts;
};

}  // namespace game
