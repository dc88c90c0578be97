#include "game/view/ApplicationMediator.h"

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/ScreenSize.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectsLayer.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "game/view/windows/WindowsLayerView.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"

namespace game {

void ApplicationMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen, _screenSize, _ntfApplicationScreenChanged, _ntfScreenResized, _injector,
            _displayList, _effectsLayer);
}

void ApplicationMediator::initialize() {
    _view->setScreenSize(_screenSize);
    _resized = _ntfScreenResized->add([this](const std::shared_ptr<ScreenSize>&) { _view->resize(); });
    _windowsLayer = _view->addChild(std::make_shared<WindowsLayerView>());
    _view->addChild(_effectsLayer);
    _screenChanged =
        _view->screenChangedSignal().add([this](const std::shared_ptr<IApplicationScreen>& screen) {
            _ntfApplicationScreenChanged->dispatch(screen);
        });
    _addScreen = _currentScreen->addScreen().add(_view.get(), &ApplicationView::addScreen);
    _showScreen = _currentScreen->showScreen().add(_view.get(), &ApplicationView::showScreen);
    _removeScreen = _currentScreen->removeScreen().add(_view.get(), &ApplicationView::removeScreen);
    _destroyScreen = _currentScreen->destroyScreen().add(_view.get(), &ApplicationView::destroyScreen);
    showSplash();
}

void ApplicationMediator::showSplash() {
    _splash = std::make_shared<WaitingSplashView>();
    _injector->injectInto(_splash);
    // On the overlay its mediator starts.
    _displayList->stage().nativeOverlay().addChild(_splash);
    _playerReady = ServerAPI::playerReadySignal().addOnce([this] { _splash->destroyLoader(); });
}

void ApplicationMediator::destroy() {
    _playerReady.reset();
    if (_splash) _splash->destroyLoader();
    _splash.reset();
    _addScreen.reset();
    _showScreen.reset();
    _removeScreen.reset();
    _destroyScreen.reset();
    _screenChanged.reset();
    _resized.reset();
    if (_windowsLayer) _view->removeChild(_windowsLayer);
    if (_effectsLayer && _effectsLayer->parent() == _view.get()) _view->removeChild(_effectsLayer);
    _windowsLayer.reset();
    // The screen size holds the display list, which holds the view.
    _view->setScreenSize(nullptr);
}

}  // namespace game
