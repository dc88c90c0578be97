#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayList;
}

namespace game {

class ApplicationView;
class CurrentScreen;
class EffectsLayer;
class NtfApplicationScreenChanged;
class NtfScreenResized;
class ScreenSize;
class WaitingSplashView;
class WindowsLayerView;

// Drives the application view: the current screen's queue signals build, show and drop
// its screens, a shown screen is announced to the game, a resize lays the screen out
// again; and it puts the windows layer above the screens and the effects layer above them. It puts the
// waiting splash on the native overlay above the game, and empties it once the player is ready (the server
// client's first ready signal) or when the application view goes.
class ApplicationMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void showSplash();

    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfApplicationScreenChanged> _ntfApplicationScreenChanged;
    std::shared_ptr<NtfScreenResized> _ntfScreenResized;
    std::shared_ptr<WindowsLayerView> _windowsLayer;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<WaitingSplashView> _splash;
    platform::mvc::ScopedConnection _playerReady;
    platform::mvc::ScopedConnection _resized;
    platform::mvc::ScopedConnection _screenChanged;
    platform::mvc::ScopedConnection _addScreen;
    platform::mvc::ScopedConnection _showScreen;
    platform::mvc::ScopedConnection _removeScreen;
    platform::mvc::ScopedConnection _destroyScreen;
};

}  // namespace game
