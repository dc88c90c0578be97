#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {
class TimelineMovie;
}
namespace platform::mvc {
class MediatorMap;
}
namespace platform::display {
class BlurFilter;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class Assets;
class CasesList;
class EffectsLayer;
class IDisplayTargetRequestHandler;
class KeyframeZipResourceItem;
class NtfFindItemInRoom;
class NtfPlayRoomClosed;
class NtfPlayRoomOpened;
class NtfPlayRoomReady;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfRequestFirstTimePlay;
class OpenedRoom;
class PlayRoomInfo;
class RoomModeFactories;
class RoomView;
class TutorialController;

// Builds the opened room into its RoomView once the room, back (and, in a shadows room,
// shadows) packs are in: the room movie with one item view per item clip of "origin",
// the mode's filter and the back with the substrate. It announces the room as opened
// when it starts, as ready (then asks for the first-play steps) READY_DELAY_MS after the
// build, and as closed when it ends; a room that ends sooner is never announced ready.
// While the score is paused the room is blurred, takes no touch and no tween runs.
//
// A room pack without the room movie, its "origin" or "[bounds]", or a back pack without
// its movie, is refused whole with an Error that the loader reports.
class RoomMediator : public IResourceRefer, public std::enable_shared_from_this<RoomMediator> {
public:
    static constexpr double READY_DELAY_MS = 500;
    static constexpr double FIND_SCROLL_SECONDS = 0.5;
    static constexpr float PAUSE_BLUR = 5;
    static constexpr float PAUSE_RESOLUTION = 0.9f;
    // The story character whose library stays loaded while a room is open.
    static constexpr const char* GUIDE_CHARACTER_ID = "inspector_vera";
    static constexpr const char* DIALOG_LIBRARY = "app:/common/x1/window_dialog.zip";
    static constexpr const char* ROOM_ALIAS = "room";
    static constexpr const char* BACK_ALIAS = "back";
    static constexpr const char* SHADOWS_ALIAS = "shadows";
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* ROOM_MOVIE = "Room_Interiere";
    static constexpr const char* BACK_MOVIE = "Room_back";
    static constexpr const char* BACK_TOUCH_AREA = "[bg]";
    static constexpr const char* MASK_PREFIX = "mask:";

    RoomMediator();
    ~RoomMediator() override;
    RoomMediator(const RoomMediator&) = delete;
    RoomMediator& operator=(const RoomMediator&) = delete;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    bool built() const { return _built; }
    bool readyPending() const { return _readyTimer != 0; }

private:
    struct Packs {
        std::shared_ptr<platform::anim::TimelineMovie> room;
        std::shared_ptr<platform::anim::TimelineMovie> back;
        std::shared_ptr<KeyframeZipResourceItem> shadows;
    };
    Packs takePacks(const Items& dictionary) const;
    void build(const Packs& packs);
    void prepareOrigin(platform::display::DisplayObjectContainer& origin);
    void sendReady();
    void pause();
    void resume();
    void findItem(const std::shared_ptr<platform::display::DisplayObject>& object);
    bool tutorialRunning(const std::string& name) const;

    std::shared_ptr<RoomView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfPlayRoomOpened> _ntfOpened;
    std::shared_ptr<NtfPlayRoomReady> _ntfReady;
    std::shared_ptr<NtfRequestFirstTimePlay> _ntfFirstTimePlay;
    std::shared_ptr<NtfPlayRoomClosed> _ntfClosed;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfFindItemInRoom> _ntfFindItem;
    // Not every context has them.
    std::shared_ptr<TutorialController> _tutorController;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    // The room view's target lookup while it answers tutorial requests.
    std::shared_ptr<IDisplayTargetRequestHandler> _targetHandler;

    std::shared_ptr<PlayRoomInfo> _info;
    std::shared_ptr<platform::anim::TimelineMovie> _backMovie;
    std::shared_ptr<platform::display::DisplayObjectContainer> _filterView;
    std::shared_ptr<platform::display::BlurFilter> _pauseBlur;
    platform::mvc::ScopedConnection _paused;
    platform::mvc::ScopedConnection _resumed;
    platform::mvc::ScopedConnection _findItem;
    platform::runtime::EventLoop::Handle _readyTimer = 0;
    bool _registered = false;
    bool _built = false;
};

}  // namespace game
