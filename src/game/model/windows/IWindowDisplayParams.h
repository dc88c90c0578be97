#pragma once

#include <cstddef>

#include "game/model/screens/LocationType.h"

namespace game {

// Where a window may be open, and whether it may open over other windows.
class IWindowDisplayParams {
public:
    virtual ~IWindowDisplayParams() = default;
    virtual bool isPopUpWindow() const = 0;
    virtual bool canShowOverLocation(const LocationType& location) const = 0;
    // How many locations the window names as those it may be open over; 0 for a window of
    // every location. Asked over one it names, a window belongs to that screen.
    virtual size_t namedLocations() const { return 0; }
};

}  // namespace game
