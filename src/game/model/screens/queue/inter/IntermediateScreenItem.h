/*
 * Ties a request for an intermediate screen to the queue item made for it. ScreenQueue keeps these
 * in order, takes the first one that accepts the requested location, and queues its item ahead of
 * the requested one.
 */
#pragma once

#include <memory>

#include "game/model/screens/queue/inter/IIntermediateScreenItem.h"
#include "game/model/screens/queue/inter/IIntermediateScreenParam.h"

namespace game {

class IntermediateScreenItem final : public IIntermediateScreenItem {
public:
    IntermediateScreenItem(std::shared_ptr<const IIntermediateScreenParam> param,
                           std::shared_ptr<ScreenQueueItem> screenQueueItem)
        : _param(std::move(param)), _screenQueueItem(std::move(screenQueueItem)) {}

    const std::shared_ptr<const IIntermediateScreenParam>& param() const { return _param; }
    const std::shared_ptr<ScreenQueueItem>& screenQueueItem() const override { return _screenQueueItem; }
    // True when one of the request's places names this location and this moment.
    bool canShowOn(const LocationType& location, const IntermediateScreenDusplayOn& displayOn) const override;

private:
    std::shared_ptr<const IIntermediateScreenParam> _param;
    // Gets its first suspension handle only when the queue picks it for a request.
    std::shared_ptr<ScreenQueueItem> _screenQueueItem;
};

}  // namespace game
