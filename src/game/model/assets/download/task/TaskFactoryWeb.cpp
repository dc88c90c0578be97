/*
 * Chooses the task class for a request to the asset server from the running platform and the url,
 * and ignores the request's data.
 */
#include "game/model/assets/download/task/TaskFactoryWeb.h"

#include "game/GlobalConst.h"
#include "game/model/assets/download/task/AssetTaskNativeWebImpl.h"
#include "game/model/assets/download/task/AssetTaskWebImpl.h"
#include "game/model/assets/download/task/TaskFactoryInternal.h"

namespace game {

std::shared_ptr<AssetTask> TaskFactoryWeb::createAssetTask(const AssetUrl& url, const ResourceType& type,
                                                           bool inBackground, const platform::core::Value&) {
    // Both conditions are needed: off Android the url is not even tested, and a zip is fetched
    // like any other file.
    if (GlobalConst::IS_ANDROID() && TaskFactoryInternal::isZip(url))
        return std::make_shared<AssetTaskNativeWebImpl>(url, type, inBackground);
    return std::make_shared<AssetTaskWebImpl>(url, type, inBackground);
}

}  // namespace game
