#pragma once

#include <memory>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/ResourceType.h"

namespace game {

class AssetTask;

// The platform's task maker: the load task for a request of the platform's own source.
class AssetTasksFabric {
public:
    virtual ~AssetTasksFabric() = default;
    virtual std::shared_ptr<AssetTask> createTask(const AssetUrl& url, const ResourceType& type,
                                                  bool inBackground = false) = 0;
};

}  // namespace game
