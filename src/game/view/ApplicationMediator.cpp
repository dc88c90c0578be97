/*
 * Connects the application view to the screen queue, the notifications and the window state.
 * Injection comes first, then initialize builds the layers and subscribes, and destroy drops the
 * connections and takes the layers off again. Dimming and the touch lock are worked out from the
 * current trigger values, not from what a signal carries, so their update methods can be called at
 * any moment after injection.
 */
#include "game/view/ApplicationMediator.h"

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/ScreenSize.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScreenResized.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "game/view/room/AnimatedDropItem.h"
#include "game/view/utils/BlackBackImage.h"
#include "game/view/windows/WindowsLayerView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

void ApplicationMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen, _screenSize, _ntfApplicationScreenChanged, _ntfScreenResized,
            _ntfGenerateDropItem, _ntfRemoveFromSceneDropItem, _ntfRequestToDisposeShowMeHow, _injector,
            _displayList, _effectsLayer);
    // Read from the current screen, so it has to follow the fill.
    _windowsList = _currentScreen->windowsList();
}

void ApplicationMediator::initialize() {
    // Given before a screen can show, because the view skips the layout while it has no screen
    // size.
    _view->setScreenSize(_screenSize);
    _generateDrop = _ntfGenerateDropItem->add(this, &ApplicationMediator::generateDropItems);
    _removeDrop = _ntfRemoveFromSceneDropItem->add(this, &ApplicationMediator::removeDropItem);
    _resized = _ntfScreenResized->add([this](const std::shared_ptr<ScreenSize>& size) { resize(*size); });

    // The view adds its screen layer in its constructor, so this later child draws above the
    // screens.
    _windowsLayer = _view->addChild(std::make_shared<WindowsLayerView>());
    showSplash();

    _dimImage = BlackBackImage::getBack();
    _dimImage->setName("dim");
    _working = _windowsList->workingTrigger().triggerSignal().add([this](ITrigger*) {
        updateDimming();
        updateTouchLock();
    });
    _fading = FaderEffector::fadeTrigger().triggerSignal().add([this](ITrigger*) { updateTouchLock(); });
    // The signals report changes only, so the starting state is applied by hand.
    updateTouchLock();
    // Above the windows; flying pickups go on top of it.
    _view->addChild(_effectsLayer);

    // Connected before the queue signals below, so that the first screen they show is announced
    // too.
    _screenChanged =
        _view->screenChangedSignal().add([this](const std::shared_ptr<IApplicationScreen>& screen) {
            _ntfApplicationScreenChanged->dispatch(screen);
        });
    _stageTouches = _displayList->stage().addScopedEventListener<TouchEvent>(
        TouchEvent::TOUCH, [this](TouchEvent& event) {
            // The first phase that matches ends the loop, so one event dispatches the request once
            // at most. Other phases are ignored.
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
                if (event.getTouch(_view.get(), phase)) {
                    _ntfRequestToDisposeShowMeHow->dispatch();
                    return;
                }
        });
    _addScreen = _currentScreen->addScreen().add(_view.get(), &ApplicationView::addScreen);
    _showScreen = _currentScreen->showScreen().add(_view.get(), &ApplicationView::showScreen);
    _removeScreen = _currentScreen->removeScreen().add(_view.get(), &ApplicationView::removeScreen);
    _destroyScreen = _currentScreen->destroyScreen().add(_view.get(), &ApplicationView::destroyScreen);
}

void ApplicationMediator::showSplash() {
    _splash = std::make_shared<WaitingSplashView>();
    _injector->injectInto(_splash);
    // On the overlay its mediator starts.
    _displayList->stage().nativeOverlay().addChild(_splash);
    _playerReady = ServerAPI::playerReadySignal().addOnce([this] {
        _splash->destroyLoader();
        _splash.reset();
    });
}

void ApplicationMediator::updateDimming() {
    const std::shared_ptr<IApplicationScreen>& screen = _view->activeScreen();
    if (!screen) return;
    platform::display::Juggler& juggler = TweenAnimationUtils::juggler();
    if (_windowsList->workingTrigger().triggerValue() && screen->acceptBluring()) {
        // A repeated signal in the same state stops here; only a change of state starts a tween.
        if (_dimmed) return;
        _dimmed = true;
        // A fade-out may still be running, and its completion would take the image off the layer
        // again.
        if (_dimTween) juggler.remove(_dimTween.get());
        _dimImage->setAlpha(0);
        // Added as the last child of the screen layer, so it covers the screen, while the windows
        // in their own later layer stay bright.
        _view->activeScreenRoot().addChild(_dimImage);
        _dimTween = TweenAnimationUtils::fade(_dimImage, DIM_ALPHA, DIM_SECONDS, "linear");
        return;
    }
    if (!_dimmed) return;
    _dimmed = false;
    if (_dimTween) juggler.remove(_dimTween.get());
    _dimTween = TweenAnimationUtils::fade(_dimImage, 0, DIM_SECONDS, "linear");
    // The image leaves the layer only when the fade has ended. The callback holds the image itself
    // and not this object, so it doesn't depend on the mediator still being there.
    _dimTween->setOnComplete([image = _dimImage] { image->removeFromParent(); });
}

void ApplicationMediator::updateTouchLock() {
    // Touchable only when both triggers are false: with a window working and no fade the result is
    // !true && !false, which is false. The lock sits on the screen layer, so the windows layer is
    // not affected.
    _view->activeScreenRoot().setTouchable(!_windowsList->workingTrigger().triggerValue() &&
                                           !FaderEffector::fadeTrigger().triggerValue());
}

void ApplicationMediator::generateDropItems(const std::string& kind, uint32_t quantity, double life) {
    platform::core::Log::info("pickups: " + std::to_string(quantity) + " of " + kind);
    // A quantity of 3 makes three separate items, and 0 makes none.
    for (uint32_t i = 0; i < quantity; ++i) {
        auto item = std::make_shared<AnimatedDropItem>(kind, life);
        _view->addChild(item);
        _injector->injectInto(item);
    }
}

void ApplicationMediator::removeDropItem(const std::shared_ptr<AnimatedDropItem>& item) {
    // Ignores an item that is not, or is no longer, a direct child of the view.
    if (item->parent() == _view.get()) _view->removeChild(item.get());
}

void ApplicationMediator::resize(const ScreenSize& size) {
    // The stage gets its new size before the view lays the active screen out.
    _displayList->stage().setSize(size.currentScreenWidth(), size.currentScreenHeight());
    _view->resize();
}

// Needs the injected view, but copes with a splash, dim image or windows layer that was never made
// or is already gone.
void ApplicationMediator::destroy() {
    // Goes first, so that a late ready signal can't reach the splash released below.
    _playerReady.reset();
    if (_splash) _splash->destroyLoader();
    _splash.reset();
    _addScreen.reset();
    _showScreen.reset();
    _removeScreen.reset();
    _destroyScreen.reset();
    _stageTouches.reset();
    _screenChanged.reset();
    _working.reset();
    _fading.reset();
    // Taken off the juggler before the image is let go, so no running fade goes on changing it.
    if (_dimTween) TweenAnimationUtils::juggler().remove(_dimTween.get());
    _dimTween.reset();
    if (_dimImage) _dimImage->removeFromParent();
    _dimImage.reset();
    _generateDrop.reset();
    _removeDrop.reset();
    _resized.reset();
    if (_windowsLayer) _view->removeChild(_windowsLayer);
    // This layer was injected rather than made here, so it is only detached, and only while this
    // view is its parent.
    if (_effectsLayer && _effectsLayer->parent() == _view.get()) _view->removeChild(_effectsLayer);
    _windowsLayer.reset();
    // The screen size holds the display list, which holds the view.
    _view->setScreenSize(nullptr);
}

}  // namespace game
