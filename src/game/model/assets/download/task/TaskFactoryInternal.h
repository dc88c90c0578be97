#pragma once

#include "game/model/assets/download/task/ITaskFactory.h"

namespace game {

// Local files: a UI pack in a zip is opened as an archive, anything else read as bytes.
class TaskFactoryInternal : public ITaskFactory {
public:
    std::shared_ptr<AssetTask> createAssetTask(
        const AssetUrl& url, const ResourceType& type, bool inBackground,
        const platform::core::Value& data = platform::core::Value::null()) override;

    // The zip test of the task makers: ".zip" anywhere in the full address.
    static bool isZip(const AssetUrl& url) { return url.fullUrl().find(".zip") != std::string::npos; }
    // The UI-pack test, by the kind's name.
    static bool isUIPack(const ResourceType& type) { return type.name() == ResourceType::UI_LIBRARY.name(); }
};

}  // namespace game
