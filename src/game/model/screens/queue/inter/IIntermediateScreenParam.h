#pragma once

#include <memory>
#include <vector>

#include "game/model/screens/LocationType.h"
#include "game/model/screens/ScreenData.h"
#include "game/model/screens/queue/inter/IIntermediateScreenDisplayParams.h"

namespace game {

// A request for an intermediate screen (a story interview): its location, its data and
// the places where it may show.
class IIntermediateScreenParam {
public:
    using DisplayParams = std::vector<std::shared_ptr<const IIntermediateScreenDisplayParams>>;

    virtual ~IIntermediateScreenParam() = default;
    virtual const LocationType& location() const = 0;
    virtual const ScreenData& data() const = 0;
    virtual const DisplayParams& displayParams() const = 0;
};

}  // namespace game
