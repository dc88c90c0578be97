#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::anim {
class TimelineMovie;
}
namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace game {

class Assets;
class CaseContentView;
class CaseProfile;
class CurrentScreen;
class GameLocation;
class IWindow;
class MapPinchZoom;
class NtfAllSnetchensLoaded;
class NtfLocationReadyToOpen;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowHide;
class NtfTutorialStepRequest;
class NtfWindowAdded;
class NtfWindowRemoved;
class ScreenSize;
class WindowsList;

// Loads the town of the map, puts a pin on every location of the current case, opens the
// map where the player's story goes on, plays the opening zoom once the exchange points
// are in and then reports the screen ready. While the map is shown it scrolls to what is
// asked for, greets a newly opened location with its window, hides the show-me-how
// arrows at a touch and rests the town's animation while windows are open.
class CaseContentMediator : public IResourceRefer, public std::enable_shared_from_this<CaseContentMediator> {
public:
    static constexpr const char* TOWN_ALIAS = "map_town";
    static constexpr const char* ANIMATION_ALIAS = "map_town_animation";
    static constexpr const char* TOWN_MOVIE = "Graph_Map";
    static constexpr const char* ANIMATION_MOVIE = "MapTopAnimation";
    static constexpr double MAX_ZOOM = 1.5;
    static constexpr double START_ZOOM = 1.2;

    // The least zoom at which the town still covers the visible area.
    static double minZoom(double visibleWidth, double visibleHeight, double townWidth, double townHeight);
    // The town's two packs, named by the first town record of the common project file.
    static void townResources(const CurrentScreen& screen, std::vector<ResourceParam>& list);
    // A movie of a loaded town pack; none (logged) when the pack or the movie is missing.
    static std::shared_ptr<platform::anim::TimelineMovie> townMovie(const Items& dictionary,
                                                                    const std::string& alias,
                                                                    const std::string& movie);
    // Locations of these kinds open without a window from the map.
    static bool opensQuietly(const std::string& locationName);

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    void build(const Items& dictionary);
    void placeLocations();
    void openingZoom();
    void scrollTo(const std::shared_ptr<platform::display::DisplayObject>& target, bool animated);
    void onLocationReadyToOpen(const std::shared_ptr<GameLocation>& location);
    void onTouch(platform::display::TouchEvent& event);
    void onWindowAdded(const std::shared_ptr<IWindow>& window, bool first);
    void onWindowRemoved(const std::shared_ptr<IWindow>& window, bool last);

    std::shared_ptr<CaseContentView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfAllSnetchensLoaded> _ntfAllSnetchensLoaded;
    std::shared_ptr<NtfLocationReadyToOpen> _ntfLocationReadyToOpen;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;
    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    // The case is asked for at the build: it may come later than the map's wiring.
    platform::mvc::Injector* _injector = nullptr;

    std::shared_ptr<MapPinchZoom> _pinchZoom;
    std::vector<platform::mvc::ScopedConnection> _listening;
    platform::mvc::ScopedConnection _snetchensLoaded;
    platform::display::ScopedEventListener _touch;
    std::shared_ptr<platform::display::DisplayObject> _openingTarget;
    std::shared_ptr<platform::display::DisplayObject> _fallbackTarget;
    // An animated scroll asked for while the map is built runs after its opening jump.
    bool _building = false;
    std::shared_ptr<platform::display::DisplayObject> _deferredScroll;
    bool _registered = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
