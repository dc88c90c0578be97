#pragma once

#include "game/model/screens/LocationType.h"

namespace game {

// Where a window may be open, and whether it may open over other windows.
class IWindowDisplayParams {
public:
    virtual ~IWindowDisplayParams() = default;
    virtual bool isPopUpWindow() const = 0;
    virtual bool canShowOverLocation(const LocationType& location) const = 0;
};

}  // namespace game
