#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayList;
}

namespace game {

class AnimatedDropItem;
class ApplicationView;
class CurrentScreen;
class EffectsLayer;
class NtfApplicationScreenChanged;
class NtfGenerateDropItem;
class NtfRemoveFromSceneDropItem;
class NtfRequestToDisposeShowMeHow;
class NtfScreenResized;
class ScreenSize;
class WaitingSplashView;
class WindowsLayerView;
class WindowsList;

// Drives the application view. It stacks the windows layer above the screens, the
// effects layer above the windows and the flying pickups on top; the current screen's queue signals build,
// show and drop the screens, a shown screen is announced to the game, a resize resizes the stage and lays the
// screen out again. While the windows list is working the screen darkens to 70 % black under the windows;
// while it works or a fade runs the screen takes no touches. A touch anywhere in the view ends a show-me-how
// guidance. The waiting splash stays on the native overlay above the game until the player is ready (the
// server client's first ready signal) or the view goes.
class ApplicationMediator {
public:
    static constexpr float DIM_ALPHA = 0.7f;
    static constexpr double DIM_SECONDS = 0.15;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // None once the player is ready.
    const std::shared_ptr<WaitingSplashView>& splash() const { return _splash; }
    const std::shared_ptr<platform::display::Image>& dimImage() const { return _dimImage; }

private:
    void showSplash();
    void updateDimming();
    void updateTouchLock();
    void generateDropItems(const std::string& kind, uint32_t quantity, double life);
    void removeDropItem(const std::shared_ptr<AnimatedDropItem>& item);
    void resize(const ScreenSize& size);

    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfApplicationScreenChanged> _ntfApplicationScreenChanged;
    std::shared_ptr<NtfScreenResized> _ntfScreenResized;
    std::shared_ptr<NtfGenerateDropItem> _ntfGenerateDropItem;
    std::shared_ptr<NtfRemoveFromSceneDropItem> _ntfRemoveFromSceneDropItem;
    std::shared_ptr<NtfRequestToDisposeShowMeHow> _ntfRequestToDisposeShowMeHow;
    std::shared_ptr<WindowsLayerView> _windowsLayer;
    std::shared_ptr<EffectsLayer> _effectsLayer;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<WaitingSplashView> _splash;
    std::shared_ptr<platform::display::Image> _dimImage;
    std::shared_ptr<platform::display::Tween> _dimTween;
    bool _dimmed = false;
    platform::mvc::ScopedConnection _playerReady;
    platform::mvc::ScopedConnection _generateDrop;
    platform::mvc::ScopedConnection _removeDrop;
    platform::mvc::ScopedConnection _resized;
    platform::mvc::ScopedConnection _working;
    platform::mvc::ScopedConnection _fading;
    platform::mvc::ScopedConnection _screenChanged;
    platform::display::ScopedEventListener _stageTouches;
    platform::mvc::ScopedConnection _addScreen;
    platform::mvc::ScopedConnection _showScreen;
    platform::mvc::ScopedConnection _removeScreen;
    platform::mvc::ScopedConnection _destroyScreen;
};

}  // namespace game
