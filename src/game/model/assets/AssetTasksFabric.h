#pragma once

#include <memory>
#include <string>

#include "game/model/assets/AssetLoadTask.h"
#include "game/model/assets/download/ResourceType.h"

namespace game {

// Makes the load task that fetches an asset address on this platform.
class AssetTasksFabric {
public:
    virtual ~AssetTasksFabric() = default;
    virtual std::shared_ptr<AssetLoadTask> createTask(const std::string& url, const ResourceType& resourceType,
                                                      bool loadInBackground = false) = 0;
};

}  // namespace game
