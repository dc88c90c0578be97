#pragma once

#include "game/model/assets/download/task/ITaskFactory.h"

namespace game {

// Writes into the storage folder: the request's data is the bytes to write.
class TaskFactoryInternalStore : public ITaskFactory {
public:
    std::shared_ptr<AssetTask> createAssetTask(
        const AssetUrl& url, const ResourceType& type, bool inBackground,
        const platform::core::Value& data = platform::core::Value::null()) override;
};

}  // namespace game
