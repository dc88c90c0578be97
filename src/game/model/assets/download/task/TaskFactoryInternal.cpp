/*
 * Chooses the local load task by address and kind; the data argument is ignored, as both tasks
 * only read.
 */
#include "game/model/assets/download/task/TaskFactoryInternal.h"

#include "game/model/assets/download/task/AssetTaskMobileImpl.h"
#include "game/model/assets/download/task/AssetTaskMobileZipImpl.h"

namespace game {

std::shared_ptr<AssetTask> TaskFactoryInternal::createAssetTask(const AssetUrl& url, const ResourceType& type,
                                                                bool inBackground,
                                                                const platform::core::Value&) {
    // Both tests must hold: a zip of another kind, or a UI pack without ".zip" in its address, is
    // read as plain bytes.
    if (isZip(url) && isUIPack(type))
        return std::make_shared<AssetTaskMobileZipImpl>(url, type, inBackground);
    return std::make_shared<AssetTaskMobileImpl>(url, type, inBackground);
}

}  // namespace game
