#pragma once

#include "game/model/screens/LocationType.h"

namespace game {

// Where a window may be open, and whether it may open over other windows.
class IWindowDisplayParams {
public:
    virtual ~IWindowDisplayParams() = default;
    virtual bool isPopUpWindow() const = 0;
    virtual bool canShowOverLocation(const LocationType& location) const = 0;
    // False for a window that names the locations it may be open over: asked over one of
    // them, it belongs to that screen and never shows over another.
    virtual bool overEveryLocation() const { return true; }
};

}  // namespace game
