/*
 * Works on the same named store as RequestDeferredAssets and WriteProgressToStorage, so its flush
 * covers values they have set.
 */
#include "game/command/storage/ResetStorage.h"

#include "game/GlobalConst.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

void ResetStorage::execute() {
    platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME)->flush();
}

}  // namespace game
