#pragma once

#include <memory>

#include "game/model/assets/AssetTasksFabric.h"
#include "game/model/assets/download/task/ITaskFactory.h"
#include "platform/mvc/Injector.h"

namespace game {

// The platform's own source: the platform's task maker decides (the data is not passed on).
class TaskFactoryPlatform : public ITaskFactory {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_fabric); }
    std::shared_ptr<AssetTask> createAssetTask(
        const AssetUrl& url, const ResourceType& type, bool inBackground,
        const platform::core::Value& data = platform::core::Value::null()) override;

private:
    std::shared_ptr<AssetTasksFabric> _fabric;
};

}  // namespace game
