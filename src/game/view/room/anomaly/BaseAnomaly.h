#pragma once

#include <memory>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class AnomalyAsset;

// An extra rule over one play of a room. The anomaly service makes the kind with its
// record and registers it as an actor; `remove()` lets go of the record, and each kind
// also stops what it started.
class BaseAnomaly : public IActor, public std::enable_shared_from_this<BaseAnomaly> {
public:
    explicit BaseAnomaly(std::shared_ptr<AnomalyAsset> asset) : _asset(std::move(asset)) {}

    virtual void inject(platform::mvc::Injector&) {}
    void register_() override {}
    void remove() override { _asset.reset(); }

    // None once removed.
    const std::shared_ptr<AnomalyAsset>& asset() const { return _asset; }

private:
    std::shared_ptr<AnomalyAsset> _asset;
};

}  // namespace game
