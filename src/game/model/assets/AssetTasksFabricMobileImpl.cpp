/*
 * Passes each request unchanged to a TaskFactoryInternal made for that one call, so the object
 * keeps no state between tasks.
 */
#include "game/model/assets/AssetTasksFabricMobileImpl.h"

#include "game/model/assets/download/task/TaskFactoryInternal.h"

namespace game {

std::shared_ptr<AssetTask> AssetTasksFabricMobileImpl::createTask(const AssetUrl& url,
                                                                  const ResourceType& type,
                                                                  bool inBackground) {
    return TaskFactoryInternal().createAssetTask(url, type, inBackground);
}

}  // namespace game
