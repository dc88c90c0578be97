#pragma once

#include <memory>

#include "game/view/screen/ScreenReadyReport.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CurrentScreen;
class PlayerRoomNavigator;
class PlayerRoomScreenView;
class PlayerRoomView;
class ScreenSize;
class StarsPanelView;
class TopMenuView;

// Builds the apartment's screen: the top bar, the comfort stars and the room content
// (laid out below the bar's background), and once the room is ready the bottom bar, the
// navigation icons and the corner button; then the screen reports itself ready, which
// lifts the fader and lets the windows waiting for the apartment in.
class PlayerRoomScreenMediator {
public:
    PlayerRoomScreenMediator();
    ~PlayerRoomScreenMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    const std::shared_ptr<PlayerRoomView>& content() const { return _content; }
    const std::shared_ptr<StarsPanelView>& starsPanel() const { return _stars; }

private:
    void contentReady();

    std::shared_ptr<PlayerRoomScreenView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ScreenSize> _screenSize;
    // None where the player room's wiring is not part of the context.
    std::shared_ptr<PlayerRoomNavigator> _navigator;
    bool _profileReady = false;

    std::shared_ptr<TopMenuView> _topMenu;
    std::shared_ptr<StarsPanelView> _stars;
    std::shared_ptr<PlayerRoomView> _content;
    platform::mvc::ScopedConnection _topChanged;
    platform::mvc::ScopedConnection _contentReady;
    ScreenReadyReport _ready;
    platform::core::Liveness _life;
};

}  // namespace game
