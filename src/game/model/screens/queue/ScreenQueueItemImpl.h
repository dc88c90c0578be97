/*
 * Holds one request's type and data with the handle that marks it as waiting. reset() installs a
 * new handle; releasing that one clears it and dispatches the item.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/model/screens/queue/ScreenQueueItem.h"

namespace game {

// The screen queue's own item.
class ScreenQueueItemImpl final : public ScreenQueueItem,
                                  public std::enable_shared_from_this<ScreenQueueItemImpl> {
public:
    ScreenQueueItemImpl(const LocationType& type, ScreenData data) : _type(&type), _data(std::move(data)) {}

    const LocationType& type() const override { return *_type; }
    const ScreenData& data() const override { return _data; }
    std::shared_ptr<Suspended> suspender() const override { return _suspender; }
    UnsuspendedSignal& onUnsuspended() override { return _onUnsuspended; }
    void reset() override;
    std::string toString() const override;

private:
    const LocationType* _type;
    ScreenData _data;
    // Null until the first reset() and again after the release, so a new item counts as not
    // suspended.
    std::shared_ptr<Suspended> _suspender;
    UnsuspendedSignal _onUnsuspended;
    uint64_t _generation = 0;
};

}  // namespace game
