#pragma once

#include <memory>

#include "game/model/assets/AssetTasksFabric.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// A device's tasks: every address is a file of the application or storage folder.
class AssetTasksFabricMobileImpl : public AssetTasksFabric {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_loop); }
    std::shared_ptr<AssetLoadTask> createTask(const std::string& url, const ResourceType& resourceType,
                                              bool loadInBackground = false) override;

private:
    std::shared_ptr<platform::runtime::EventLoop> _loop;
};

}  // namespace game
