#pragma once

#include <memory>
#include <string>

#include "game/model/screens/LocationType.h"
#include "game/model/screens/ScreenData.h"
#include "game/utils/trigger/Suspended.h"
#include "platform/mvc/Signal.h"

namespace game {

// One requested screen of the screen queue. While it waits for its view it holds a
// suspension handle; the view releases the handle when it is ready to be shown.
class ScreenQueueItem {
public:
    using UnsuspendedSignal = platform::mvc::Signal<std::shared_ptr<ScreenQueueItem>>;

    virtual ~ScreenQueueItem() = default;

    virtual const LocationType& type() const = 0;
    virtual const ScreenData& data() const = 0;
    // The handle while the item waits for its view, else none.
    virtual std::shared_ptr<Suspended> suspender() const = 0;
    bool isSuspended() const { return suspender() != nullptr; }
    // Dispatched with the item when its handle is released.
    virtual UnsuspendedSignal& onUnsuspended() = 0;
    // A fresh handle: the item waits for its view again.
    virtual void reset() = 0;
    // "<type name>:<data>".
    virtual std::string toString() const = 0;
};

}  // namespace game
