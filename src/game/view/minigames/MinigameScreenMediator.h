#pragma once

#include <array>
#include <memory>

#include "game/view/screen/ScreenReadyReport.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class ColorMatrixFilter;
}
namespace platform::mvc {
class Injector;
}

namespace game {

class CurrentScreen;
class EffectsLayer;
class MinigameScreenView;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfRequestFirstTimePlay;
class OpenedRoom;
class PauseScreenView;
class PlayRoomInfo;
class RoomModeFactories;
class ScreenSize;

// Sets up the mini-game screen: the mode's game view as its content between the room's
// control panel (bottom) and list panel (top), the pause panel above it all. Once the
// queue shows the screen the curtain lifts, and then the first-play tutorial is asked
// for. While the game is paused the screen is greyed under the pause panel, and a touch
// anywhere on it resumes.
class MinigameScreenMediator {
public:
    // The grey of the paused screen: rows red, green, blue and alpha out; columns red,
    // green, blue, alpha in and the offset.
    static constexpr std::array<float, 20> PAUSE_MATRIX{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.6f, 0};

    MinigameScreenMediator();
    ~MinigameScreenMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    const std::shared_ptr<PauseScreenView>& pauseScreen() const { return _pauseScreen; }
    bool paused() const { return _paused; }

private:
    void showPause(bool paused);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<MinigameScreenView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfRequestFirstTimePlay> _ntfFirstTimePlay;
    // Not every context has one.
    std::shared_ptr<EffectsLayer> _effectsLayer;

    std::shared_ptr<PlayRoomInfo> _info;
    std::shared_ptr<PauseScreenView> _pauseScreen;
    std::shared_ptr<platform::display::ColorMatrixFilter> _pauseFilter;
    bool _paused = false;

    platform::mvc::ScopedConnection _pausedNtf;
    platform::mvc::ScopedConnection _resumedNtf;
    platform::display::ScopedEventListener _pausedTouch;
    ScreenReadyReport _ready;
};

}  // namespace game
