#pragma once

#include "game/model/screens/LocationType.h"

namespace game {

// The screens this build can make, as the application view's table holds them. The view
// maps itself under this contract, so that a location change to a screen it cannot make
// is refused before anything changes.
class ScreenClasses {
public:
    virtual ~ScreenClasses() = default;
    virtual bool hasScreen(const LocationType& type) const = 0;
};

}  // namespace game
