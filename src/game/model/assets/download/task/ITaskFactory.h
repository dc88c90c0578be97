#pragma once

#include <memory>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/ResourceType.h"
#include "platform/core/Value.h"

namespace game {

class AssetTask;

// Makes the load task for one request of its task type; registered under the type's
// name, a new factory for each lookup, holding nothing of its own.
class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;
    virtual std::shared_ptr<AssetTask> createAssetTask(
        const AssetUrl& url, const ResourceType& type, bool inBackground,
        const platform::core::Value& data = platform::core::Value::null()) = 0;
};

}  // namespace game
