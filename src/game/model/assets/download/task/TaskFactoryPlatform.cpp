/*
 * Forwards the request to the injected task maker and returns its answer, so inject() must have
 * filled that pointer before createAssetTask() is called.
 */
#include "game/model/assets/download/task/TaskFactoryPlatform.h"

namespace game {

std::shared_ptr<AssetTask> TaskFactoryPlatform::createAssetTask(const AssetUrl& url, const ResourceType& type,
                                                                bool inBackground,
                                                                const platform::core::Value&) {
    return _fabric->createTask(url, type, inBackground);
}

}  // namespace game
