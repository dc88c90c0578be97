#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/screens/LocationType.h"
#include "game/model/screens/ScreenData.h"
#include "game/model/screens/queue/ScreenQueue.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class AssetEnvironmentRoot;
class Environment;
class NtfPreloaderCompleted;
class ProjectFileLoader;
class TownAssetStorage;
class WindowsList;

// Where the player is, and the one way to go elsewhere. A change asks the screen queue
// for the new screen, keeps the windows list busy until the new location reports ready,
// then runs the callbacks that features registered for that moment. Also holds the town
// records of the common project file that the map screens need, read once the preloader
// has finished from the file as folded with the files it includes.
class CurrentScreen : public IService, public std::enable_shared_from_this<CurrentScreen> {
public:
    using Callback = std::function<void()>;

    static inline const std::string ANY = "any";

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    // None before the common project file has loaded.
    const std::shared_ptr<TownAssetStorage>& townAsset() const { return _townStorage; }

    // Starts a change to `type`. `showMeClip` (a map placement clip) and `callBack` ride
    // along to the screen. A change to the map always carries the first town record.
    // A location without a screen (`NOT_EXISTS`, or one the screen table lacks) is refused
    // with a log line: false, and
    // the player stays where they are (the caller lifts its curtain again).
    bool changeLocation(const LocationType& type, ScreenData data = {}, const ScreenData& showMeClip = {},
                        const Callback& callBack = {});
    // The active screen's type; during a change the type of the screen left;
    // NOT_EXISTS before the first screen has shown.
    const LocationType& locationType() const;
    // None while no screen is active.
    ScreenData locationData() const;
    bool loaded() const { return _loaded; }
    // Runs `callback` once `screen` (any location when none) has reported ready: at once
    // when it already has.
    void registerOnLoadCallback(Callback callback, const LocationType* screen = nullptr);
    // The new location has finished showing.
    void dispatchScreenReady();

    bool canBack() const { return _queue.canBack(); }
    ScreenQueue::Item back() { return _queue.back(); }
    ScreenQueue::Item next() { return _queue.next(); }
    const LocationType& nextScreenType() const { return _queue.nextScreenType(); }
    void pushIntermediateScreen(std::shared_ptr<const IIntermediateScreenParam> params) {
        _queue.pushIntermediate(std::move(params));
    }
    const ScreenQueue::IntermediateScreens& getIntermediateScreens() const {
        return _queue.intermediateScreens();
    }
    auto& addScreen() { return _queue.addScreen(); }
    auto& showScreen() { return _queue.showScreen(); }
    auto& removeScreen() { return _queue.removeScreen(); }
    auto& destroyScreen() { return _queue.destroyScreen(); }
    ScreenQueue& queue() { return _queue; }

    const std::shared_ptr<Assets>& assets() const { return _assets; }
    const std::shared_ptr<AssetEnvironmentRoot>& assetEnvironmentRoot() const {
        return _assetEnvironmentRoot;
    }
    const std::shared_ptr<WindowsList>& windowsList() const { return _windowsList; }

private:
    void loadTowns();
    void runCallbacks(const std::string& key);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<NtfPreloaderCompleted> _ntfPreloaderCompleted;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AssetEnvironmentRoot> _assetEnvironmentRoot;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<WindowsList> _windowsList;
    platform::mvc::ScopedConnection _preloaderConnection;
    std::shared_ptr<ProjectFileLoader> _projectLoader;
    platform::core::Liveness _life;
    bool _loaded = false;
    std::shared_ptr<TownAssetStorage> _townStorage;
    std::map<std::string, std::vector<Callback>> _onLoad;
    ScreenQueue _queue;
};

}  // namespace game
