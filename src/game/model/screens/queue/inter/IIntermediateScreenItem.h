#pragma once

#include <memory>

#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/model/screens/queue/inter/IntermediateScreenDusplayOn.h"

namespace game {

// A pending intermediate screen: the queue item made for it, and where it may show.
class IIntermediateScreenItem {
public:
    virtual ~IIntermediateScreenItem() = default;
    virtual const std::shared_ptr<ScreenQueueItem>& screenQueueItem() const = 0;
    virtual bool canShowOn(const LocationType& location,
                           const IntermediateScreenDusplayOn& displayOn) const = 0;
};

}  // namespace game
