#include "game/view/preloader/PreloaderScreenMediator.h"

#include "game/notify/NtfPreloaderStarted.h"
#include "game/view/preloader/PreloaderScreenView.h"

namespace game {

void PreloaderScreenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfPreloaderStarted);
}

void PreloaderScreenMediator::initialize() {
    _ntfPreloaderStarted->dispatch();
    _view->dispathScreenReady();
}

}  // namespace game
