#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Value;
}
namespace platform::display {
class ColorMatrixFilter;
class DisplayObject;
class Event;
class Touch;
}  // namespace platform::display
namespace platform::mvc {
class Injector;
}

namespace game {

class AudioPlayer;
class ClickEffectView;
class CommonAssets;
class CurrentScreen;
class EffectRemoveLayer;
class EffectsLayer;
class IPlayRoomItemInfo;
class IWindow;
class NtfAnimatePowerUp;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomClickMissed;
class NtfPlayRoomComplete;
class NtfPlayRoomItemFound;
class NtfPlayRoomItemRemovedFromStack;
class NtfPlayRoomReady;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomStartAnimationComplete;
class NtfRoomBottomMenuReady;
class NtfRoomTaskPickup;
class NtfRoomTopMenuReady;
class NtfConditionTargetCLicked;
class NtfSendGlobalTutorPoint;
class NtfShowTutorItem;
class NtfTutorPointerRequest;
class NtfTutorZoomed;
class NtfWindowRemoved;
class TutorialController;
class OpenedRoom;
class PauseScreenView;
class PlayRoomInfo;
class PlayRoomScore;
class RoomBottomMenuView;
class RoomLeftMenuView;
class RoomModeFactories;
class RoomPinchZoom;
class RoomRightMenuView;
class RoomScreenView;
class RoomTaskPickup;
class RoomTopMenuView;
class ScreenSize;
class WindowsList;

// Assembles room play on the room screen: the mode's view port between the two panels
// (and the side strips of very wide iOS screens), the pause screen above it all, the
// found-item layer under the panels and the click marks above the picture. The screen is
// held behind the loading curtain until both the room and the two panels are ready, in
// either order; then the room is laid out, zoomed in and the curtain lifts. During play
// a tap that hits no item is a miss, a found item flies to its list entry, the pause
// greys the room out under the pause panel, and going to the background pauses the room
// and re-opens a buy-power-up or bank window fresh on return. After a win the item that the
// room's quest task drops pops up on the effects layer, which stays shown until it goes.
class RoomScreenMediator {
public:
    static constexpr const char* ENTER_SOUND = "app:/common/sounds/sounds/HogEnter.mp3";
    static constexpr const char* PAUSE_START_SOUND = "app:/common/sounds/sounds/PauseStart.mp3";
    static constexpr const char* PAUSE_STOP_SOUND = "app:/common/sounds/sounds/PauseStop.mp3";
    static constexpr const char* TAP_ZONE = "tapzone";
    static constexpr const char* TIMER_TARGET = "#timer_panel";
    static constexpr const char* ZOOM_TUTOR = "zoom_tutor";

    // The grey of the paused room: rows red, green, blue and alpha out; columns red,
    // green, blue, alpha in and the offset.
    static constexpr std::array<float, 20> PAUSE_MATRIX{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.6f, 0};

    RoomScreenMediator();
    ~RoomScreenMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    bool released() const { return _released; }
    const std::shared_ptr<RoomTopMenuView>& topPanel() const { return _topPanel; }
    const std::shared_ptr<RoomBottomMenuView>& bottomPanel() const { return _bottomPanel; }
    const std::shared_ptr<PauseScreenView>& pauseScreen() const { return _pauseScreen; }
    bool hasSidePanels() const { return _leftPanel != nullptr; }

private:
    void onPanelReady(double topHeight, double bottomHeight);
    void layOut();
    void fitBetweenSides();
    void onRoomReady();
    void release(bool resize);
    void lift();
    void showPause(bool paused);
    // The cached picture of the paused room is drawn again on the next frame.
    void redrawPaused();
    void onGestureEnd(platform::display::Event& event);
    bool missInTheDark(const platform::display::Touch& touch) const;
    void onItemFound(const std::shared_ptr<IPlayRoomItemInfo>& item);
    void onPointerRequest(const platform::core::Value& ids);
    void onRoomComplete();
    void onTaskPickup(const std::string& imageSrc);
    void onDeactivate();
    void onActivate();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<RoomScreenView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<NtfPlayRoomComplete> _ntfComplete;
    std::shared_ptr<NtfPlayRoomReady> _ntfReady;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomItemFound> _ntfFound;
    std::shared_ptr<NtfPlayRoomItemRemovedFromStack> _ntfRemoved;
    std::shared_ptr<NtfRoomBottomMenuReady> _ntfBottomReady;
    std::shared_ptr<NtfRoomTopMenuReady> _ntfTopReady;
    std::shared_ptr<NtfPlayRoomClickMissed> _ntfMissed;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
    std::shared_ptr<NtfPlayRoomStartAnimationComplete> _ntfStartAnimation;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;
    std::shared_ptr<NtfTutorZoomed> _ntfTutorZoomed;
    std::shared_ptr<NtfTutorPointerRequest> _ntfPointerRequest;
    std::shared_ptr<NtfShowTutorItem> _ntfShowTutorItem;
    std::shared_ptr<NtfSendGlobalTutorPoint> _ntfGlobalPoint;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfTargetClicked;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfRoomTaskPickup> _ntfTaskPickup;
    std::unique_ptr<RoomTaskPickup> _taskPickup;
    bool _roomCompleted = false;
    // Not every context has one.
    std::shared_ptr<TutorialController> _tutorials;
    std::string _pendingTarget;

    std::shared_ptr<PlayRoomInfo> _info;
    std::shared_ptr<platform::display::DisplayObject> _room;
    std::shared_ptr<RoomTopMenuView> _topPanel;
    std::shared_ptr<RoomBottomMenuView> _bottomPanel;
    std::shared_ptr<RoomLeftMenuView> _leftPanel;
    std::shared_ptr<RoomRightMenuView> _rightPanel;
    std::shared_ptr<PauseScreenView> _pauseScreen;
    std::shared_ptr<EffectRemoveLayer> _removeLayer;
    std::shared_ptr<ClickEffectView> _clickEffect;
    std::shared_ptr<RoomPinchZoom> _pinchZoom;
    std::shared_ptr<platform::display::ColorMatrixFilter> _pauseFilter;
    std::vector<std::shared_ptr<IWindow>> _parked;
    double _topHeight = 0;
    double _bottomHeight = 0;
    bool _laidOut = false;
    bool _contentReady = false;
    bool _released = false;
    // None until the first change: the pause screen is created shown.
    std::optional<bool> _paused;

    platform::mvc::ScopedConnection _docked;
    platform::mvc::ScopedConnection _completed;
    platform::mvc::ScopedConnection _roomReady;
    platform::mvc::ScopedConnection _pausedNtf;
    platform::mvc::ScopedConnection _resumedNtf;
    platform::mvc::ScopedConnection _found;
    platform::mvc::ScopedConnection _bottomReady;
    platform::mvc::ScopedConnection _topReady;
    platform::mvc::ScopedConnection _pauseSignal;
    platform::mvc::ScopedConnection _scoreChanged;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::mvc::ScopedConnection _shown;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::mvc::ScopedConnection _taskPickupShown;
    platform::display::ScopedEventListener _zoomIn;
    platform::display::ScopedEventListener _zoomOut;
    platform::display::ScopedEventListener _gestureEnd;
    platform::display::ScopedEventListener _pausedTouch;
    platform::display::ScopedEventListener _deactivate;
    platform::display::ScopedEventListener _activate;
    platform::core::Liveness _life;
};

}  // namespace game
