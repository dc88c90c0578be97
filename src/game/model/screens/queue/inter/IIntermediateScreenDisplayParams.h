#pragma once

#include "game/model/screens/LocationType.h"
#include "game/model/screens/queue/inter/IntermediateScreenDusplayOn.h"

namespace game {

// One place where an intermediate screen may show: a location and when.
class IIntermediateScreenDisplayParams {
public:
    virtual ~IIntermediateScreenDisplayParams() = default;
    virtual const LocationType& location() const = 0;
    virtual const IntermediateScreenDusplayOn& displayOn() const = 0;
};

}  // namespace game
