/*
 * Carries one request for an intermediate screen, owning its data and its list of places.
 */
#pragma once

#include "game/model/screens/queue/inter/IIntermediateScreenParam.h"

namespace game {

class IntermediateScreenParamImpl final : public IIntermediateScreenParam {
public:
    IntermediateScreenParamImpl(const LocationType& screen, ScreenData data, DisplayParams displayParams)
        : _location(&screen), _data(std::move(data)), _displayParams(std::move(displayParams)) {}

    const LocationType& location() const override { return *_location; }
    const ScreenData& data() const override { return _data; }
    const DisplayParams& displayParams() const override { return _displayParams; }

private:
    // Only the address is kept, so the location must outlive the request; a LocationType constant
    // does, a temporary would not.
    const LocationType* _location;
    ScreenData _data;
    DisplayParams _displayParams;
};

}  // namespace game
