#pragma once

#include <memory>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace game {

class ActorInjector;
class AssetItem;
class Assets;
class CommonAssets;
class CurrentScreen;
class IWindow;
class NtfAllSnetchensLoaded;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowElementUI;
class NtfShowMeHowHide;
class NtfSnetchenInWorkStatus;
class NtfWindowAdded;
class NtfWindowRemoved;
class Snetchen;
class SnetchenAsset;
class SnetchenView;
class WindowsList;

// The exchange points' layer of the map: loads each configured point's clip, shows the
// open ones (a point that opens meanwhile shows at once; one that closes stays until the
// map is built again), rests them while windows are open, and takes a tap (a touch that
// ends within SCROLL_OFFSET of where it began) on the topmost shown clip as the player
// turning to that point, putting the point's tasks in work and opening its exchange
// window. It leads the show-me-how guidance to a point, and opens the point's window.
class SnetchenMediator : public IResourceRefer, public std::enable_shared_from_this<SnetchenMediator> {
public:
    static constexpr float SCROLL_OFFSET = 80;
    static constexpr const char* MOVIE = "animation";

    // Whether a touch from `from` to `to` (global points) is a tap, not a scroll of the map.
    static bool isTap(platform::display::Point from, platform::display::Point to);

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    std::vector<std::shared_ptr<SnetchenAsset>> records() const;
    void onTouch(platform::display::TouchEvent& event);
    void checkInWork(const SnetchenAsset& record);
    void openWindow(const std::shared_ptr<SnetchenAsset>& record);
    void onShowMeHow(const std::shared_ptr<AssetItem>& record);
    void point(const std::string& id);
    void onWindowAdded(const std::shared_ptr<IWindow>& window, bool first);
    void onWindowRemoved(const std::shared_ptr<IWindow>& window, bool last);

    std::shared_ptr<SnetchenView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfAllSnetchensLoaded> _ntfAllSnetchensLoaded;
    std::shared_ptr<NtfSnetchenInWorkStatus> _ntfInWork;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<NtfShowMeHowElementUI> _ntfShowMeHowElementUI;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    // The case is asked for at each tap: it may change while the map is shown.
    platform::mvc::Injector* _injector = nullptr;

    std::vector<std::shared_ptr<Snetchen>> _models;
    std::vector<platform::mvc::ScopedConnection> _listening;
    platform::mvc::ScopedConnection _showMeHow;
    platform::display::ScopedEventListener _touch;
    platform::display::Point _touchStart;
    std::shared_ptr<platform::display::DisplayObject> _target;
    bool _registered = false;
};

}  // namespace game
