#pragma once

#include "game/model/assets/AssetTasksFabric.h"

namespace game {

// The web build's tasks: every file is fetched from the asset server.
class AssetTasksFabricWebImpl : public AssetTasksFabric {
public:
    std::shared_ptr<AssetTask> createTask(const AssetUrl& url, const ResourceType& type,
                                          bool inBackground = false) override;
};

}  // namespace game
