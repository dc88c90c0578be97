#include "game/command/storage/RequestDeferredAssets.h"

#include "game/GlobalConst.h"
#include "game/command/storage/RestartWindow.h"
#include "game/model/preloader/PreloaderStore.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

void RequestDeferredAssets::execute() {
    FaderEffector::release();
    // Set before the window shows: the next start fetches the packs even when the player
    // leaves without confirming.
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    store->set(PreloaderStore::FIRST_CASE_FINISHED, true);
    store->flush();
    const auto& windows = _currentScreen->windowsList();
    windows->closeAllWindows();
    windows->addWindow(makeRestartWindow("need_deferred_assets", _hardRestart));
}

}  // namespace game
