#pragma once

#include "game/model/assets/download/task/ITaskFactory.h"

namespace game {

// The asset server: on Android a zip pack goes to the native zip downloader, anything
// else is fetched.
class TaskFactoryWeb : public ITaskFactory {
public:
    std::shared_ptr<AssetTask> createAssetTask(
        const AssetUrl& url, const ResourceType& type, bool inBackground,
        const platform::core::Value& data = platform::core::Value::null()) override;
};

}  // namespace game
