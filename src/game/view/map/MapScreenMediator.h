#pragma once

#include <memory>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/screen/ScreenReadyReport.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class CurrentScreen;
class PlayerRoomNavigator;
class MapScreenView;
class WindowsList;

// Builds the city map's screen: the town map from the always-kept pack as the screen's
// content, stretched over the screen. Once the content is in it reports the screen
// ready and then runs the location change's function. A town pack that fails to load
// leaves the map empty, still ready.
class MapScreenMediator : public IResourceRefer, public std::enable_shared_from_this<MapScreenMediator> {
public:
    static constexpr const char* TOWN_URL = "app:/common/map/no_alpha_map_town.zip";
    static constexpr const char* TOWN_ALIAS = "map_town";
    static constexpr const char* TOWN_MOVIE = "Graph_Map";
    // The build version the player last saw, in the local store "rur3".
    static constexpr const char* STORE_VERSION = "version";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    // Keeps the running build's version; a stored one that differs (text only) opens the
    // version window.
    void checkVersion();

    std::shared_ptr<MapScreenView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<WindowsList> _windowsList;
    bool _registered = false;
    ScreenReadyReport _ready;
    bool _profileReady = false;
    // None where the player room's wiring is not part of the context.
    std::shared_ptr<PlayerRoomNavigator> _navigator;
};

}  // namespace game
