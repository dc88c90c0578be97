/*
 * Passes each request unchanged to a TaskFactoryWeb made for that one call, keeping nothing
 * between tasks.
 */
#include "game/model/assets/AssetTasksFabricWebImpl.h"

#include "game/model/assets/download/task/TaskFactoryWeb.h"

namespace game {

std::shared_ptr<AssetTask> AssetTasksFabricWebImpl::createTask(const AssetUrl& url, const ResourceType& type,
                                                               bool inBackground) {
    return TaskFactoryWeb().createAssetTask(url, type, inBackground);
}

}  // namespace game
