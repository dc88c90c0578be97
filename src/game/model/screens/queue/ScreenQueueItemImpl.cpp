#include "game/model/screens/queue/ScreenQueueItemImpl.h"

#include "game/model/text/Formatter.h"
#include "game/utils/trigger/SuspendedWithCallback.h"

namespace game {

void ScreenQueueItemImpl::reset() {
    const std::weak_ptr<ScreenQueueItemImpl> weak = weak_from_this();
    // Only the latest handle releases the item: a stale one of an earlier reset does nothing.
    const uint64_t generation = ++_generation;
    _suspender = std::make_shared<SuspendedWithCallback>([weak, generation] {
        const auto self = weak.lock();
        if (!self || self->_generation != generation || !self->_suspender) return;
        self->_suspender.reset();
        self->_onUnsuspended.dispatch(self);
    });
}

std::string ScreenQueueItemImpl::toString() const {
    return Formatter::format("%s:%s", _type->name(), _data.toString());
}

}  // namespace game
