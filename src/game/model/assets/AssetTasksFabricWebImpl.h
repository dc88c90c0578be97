#pragma once

#include <memory>

#include "game/model/assets/AssetTasksFabric.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/WebClient.h"

namespace game {

// The web build's tasks: every address is fetched from the asset server.
class AssetTasksFabricWebImpl : public AssetTasksFabric {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_web); }
    std::shared_ptr<AssetLoadTask> createTask(const std::string& url, const ResourceType& resourceType,
                                              bool loadInBackground = false) override;

private:
    std::shared_ptr<platform::runtime::WebClient> _web;
};

}  // namespace game
