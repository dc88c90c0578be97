/*
 * Announces the start of the preload and the built screen, then reports readiness when the queue
 * shows this screen's item.
 */
#include "game/view/preloader/PreloaderScreenMediator.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPreloaderStarted.h"
#include "game/view/preloader/PreloaderScreenView.h"

namespace game {

void PreloaderScreenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfPreloaderStarted, _currentScreen);
}

void PreloaderScreenMediator::initialize() {
    _shown = _currentScreen->showScreen().add([this](const ScreenQueue::Item& item) {
        if (item == _view->item()) locationShown();
    });
    _ntfPreloaderStarted->dispatch();
    _view->dispathScreenReady();
    // The item may have become active before the listener was added, and then no signal would come
    // for it.
    if (_currentScreen->queue().active() == _view->item()) locationShown();
}

void PreloaderScreenMediator::locationShown() {
    _shown.reset();
    _currentScreen->dispatchScreenReady();
}

void PreloaderScreenMediator::destroy() {
    _shown.reset();
}

}  // namespace game
