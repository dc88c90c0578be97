/*
 * Carries out changes of location and tells waiting features when the new one is ready.
 * changeLocation checks the request, clears callbacks that no longer apply, marks the windows list
 * as working and pushes the screen onto the queue; dispatchScreenReady later ends that state and
 * runs the callbacks. _loaded is false between the two, which makes registerOnLoadCallback store a
 * callback instead of running it. The town records arrive separately, after the preloader, and
 * until then a change to the map is refused by an exception.
 */
#include "game/model/screens/CurrentScreen.h"

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

// The injector is kept as a plain pointer for the screen table lookup in changeLocation, so it
// must outlive its use there.
void CurrentScreen::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_ntfPreloaderCompleted, _assets, _assetEnvironmentRoot, _environment, _windowsList);
}

void CurrentScreen::register_() {
    _preloaderConnection = _ntfPreloaderCompleted->addOnce([this] { loadTowns(); });
}

// Covers both stages of the town loading: the wait for the preloader, and a load already under
// way, which is cancelled before its loader is let go.
void CurrentScreen::remove() {
    _preloaderConnection.reset();
    if (_projectLoader) _projectLoader->cancel();
    _projectLoader.reset();
}

// The towns may lie in a file that the common file includes: they are read from the
// payload as merged. The file is read once.
void CurrentScreen::loadTowns() {
    // Held in a member so that remove can cancel it. If the load fails, _townStorage stays null
    // and the map remains unreachable.
    _projectLoader = std::make_shared<ProjectFileLoader>(_assets);
    _projectLoader->load(ProjectFile::COMMON_FILE,
                         _life.guard([this](const ProjectFileLoader::Result& result) {
                             if (!result.ok()) {
                                 platform::core::Log::error("CurrentScreen: no towns: " + result.error);
                                 return;
                             }
                             const auto scope = std::make_shared<AssetEnvironment>(
                                 "common", _assetEnvironmentRoot,
                                 std::shared_ptr<const DictionarySource>(_environment->proxy()));
                             _townStorage = std::make_shared<TownAssetStorage>(scope, result.payload);
                         }));
}

bool CurrentScreen::changeLocation(const LocationType& type, ScreenData data, const ScreenData& showMeClip,
                                   const Callback& callBack) {
    // Refused before anything changes, so that a refused change leaves the screen usable.
    if (type == LocationType::MAP && !_townStorage)
        throw platform::core::MessageError(
            "CurrentScreen: the map needs the common project file, not loaded yet");
    // The table is consulted only when it is mapped; without it the change goes on unchecked.
    if (_injector && _injector->hasMapping<ScreenClasses>() &&
        !_injector->getInstance<ScreenClasses>()->hasScreen(type)) {
        platform::core::Log::warning("CurrentScreen: there is no screen for " + type.name() +
                                     "; the player stays at " + locationType().name());
        return false;
    }
    _loaded = false;
    // Callbacks waiting for any location or for the one being left are dropped unrun. Those
    // registered for another location stay, so a feature can register for the target before asking
    // for the change. The erasing comes before the push, while locationType still names the old
    // screen.
    _onLoad.erase(ANY);
    _onLoad.erase(locationType().name());
    _windowsList->setworkingTrigger(true);
    // Data passed by the caller for the map is replaced, not merged.
    if (type == LocationType::MAP) data = ScreenData(_townStorage->firstTown());
    _queue.push(type, data, showMeClip, callBack);
    return true;
}

const LocationType& CurrentScreen::locationType() const {
    if (const auto& item = _queue.active()) return item->type();
    if (const auto& item = _queue.lastActive()) return item->type();
    return LocationType::NOT_EXISTS;
}

ScreenData CurrentScreen::locationData() const {
    if (const auto& item = _queue.active()) return item->data();
    return {};
}

void CurrentScreen::registerOnLoadCallback(Callback callback, const LocationType* screen) {
    const std::string key = screen ? screen->name() : ANY;
    auto& list = _onLoad[key];
    // A callback for a different screen is stored even when the present one is loaded, and waits
    // until that screen reports ready.
    if (_loaded && (!screen || *screen == locationType())) {
        callback();
        return;
    }
    list.push_back(std::move(callback));
}

// _loaded is set before the callbacks run, so one that registers another for this location has it
// run at once. Callbacks for this location go before those for any location.
void CurrentScreen::dispatchScreenReady() {
    _loaded = true;
    _windowsList->setworkingTrigger(false);
    runCallbacks(locationType().name());
    runCallbacks(ANY);
    _windowsList->removeWindow(nullptr);
}

void CurrentScreen::runCallbacks(const std::string& key) {
    // Each callback leaves its list before it runs: one that starts another change empties
    // the lists and so ends the loop.
    while (true) {
        // Looked up afresh each round, as a callback may have erased the entry. Taking from the
        // back runs the latest first: registered as A, B, C, they run as C, B, A.
        const auto found = _onLoad.find(key);
        if (found == _onLoad.end() || found->second.empty()) return;
        Callback callback = std::move(found->second.back());
        found->second.pop_back();
        callback();
    }
}

}  // namespace game
