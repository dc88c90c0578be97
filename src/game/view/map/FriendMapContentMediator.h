#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Value;
}

namespace game {

class Assets;
class CurrentScreen;
class FriendMapContentView;
class FriendsController;
class IWindow;
class MapPinchZoom;
class NtfCurrentFriendChange;
class NtfWindowAdded;
class NtfWindowRemoved;
class ScreenSize;

// Loads the city map's town for a friend's map and stands a friend pin on each location
// of the current case that the friend's data lists, whatever its state in either game.
// Another friend picked replaces the pins and keeps the town. The town's animation rests
// while windows are open. Unlike the city map it has no opening position or zoom: the
// town shows at zoom 1 from its top-left corner, and the first pinch starts from 0.9.
class FriendMapContentMediator : public IResourceRefer,
                                 public std::enable_shared_from_this<FriendMapContentMediator> {
public:
    static constexpr double MAX_ZOOM = 0.9;
    static constexpr double START_ZOOM = 0.9;

    // The location names of a friend's data: each "location" record's "@pk" after its
    // first ":" (the whole key without one); none without data or without the list.
    static std::vector<std::string> friendLocationNames(const platform::core::Value& friendData);

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    void placeLocations();
    void onFriendChange(const std::string& friendId);

    std::shared_ptr<FriendMapContentView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfCurrentFriendChange> _ntfCurrentFriendChange;
    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    // The case and the friends are asked for when the town is in.
    platform::mvc::Injector* _injector = nullptr;

    std::shared_ptr<MapPinchZoom> _pinchZoom;
    std::vector<platform::mvc::ScopedConnection> _listening;
    bool _registered = false;
};

}  // namespace game
