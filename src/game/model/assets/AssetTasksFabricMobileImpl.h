#pragma once

#include "game/model/assets/AssetTasksFabric.h"

namespace game {

// A device's tasks: files of the installed application or the storage folder, UI packs
// opened as zip archives.
class AssetTasksFabricMobileImpl : public AssetTasksFabric {
public:
    std::shared_ptr<AssetTask> createTask(const AssetUrl& url, const ResourceType& type,
                                          bool inBackground = false) override;
};

}  // namespace game
