/*
 * Makes the task that writes a request's bytes into storage, handing the data on unchanged with
 * the url, type and background flag; a caller that leaves the data out gets a task built with a
 * null value.
 */
#include "game/model/assets/download/task/TaskFactoryInternalStore.h"

#include "game/model/assets/download/task/AssetTaskMobileStoreImpl.h"

namespace game {

std::shared_ptr<AssetTask> TaskFactoryInternalStore::createAssetTask(const AssetUrl& url,
                                                                     const ResourceType& type,
                                                                     bool inBackground,
                                                                     const platform::core::Value& data) {
    return std::make_shared<AssetTaskMobileStoreImpl>(url, type, inBackground, data);
}

}  // namespace game
