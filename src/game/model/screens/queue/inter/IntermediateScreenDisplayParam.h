/*
 * Pairs a location with a moment, the two things canShowOn() compares for a pending screen.
 */
#pragma once

#include "game/model/screens/queue/inter/IIntermediateScreenDisplayParams.h"

namespace game {

class IntermediateScreenDisplayParam final : public IIntermediateScreenDisplayParams {
public:
    IntermediateScreenDisplayParam(const LocationType& location, const IntermediateScreenDusplayOn& displayOn)
        : _location(&location), _displayOn(&displayOn) {}

    const LocationType& location() const override { return *_location; }
    const IntermediateScreenDusplayOn& displayOn() const override { return *_displayOn; }

private:
    // Both pointers keep the address of the constructor's argument, so the arguments must outlive
    // this object, as the static constants do.
    const LocationType* _location;
    const IntermediateScreenDusplayOn* _displayOn;
};

}  // namespace game
