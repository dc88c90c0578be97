#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CurrentScreen;
class NtfPreloaderStarted;
class PreloaderScreenView;

// Starts the preload when its screen comes up, then reports the screen built; once the
// queue has made its item the active screen, it reports the location ready, which lets
// the windows waiting for it (the pack check's notices) open.
class PreloaderScreenMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void locationShown();

    std::shared_ptr<PreloaderScreenView> _view;
    std::shared_ptr<NtfPreloaderStarted> _ntfPreloaderStarted;
    std::shared_ptr<CurrentScreen> _currentScreen;
    platform::mvc::ScopedConnection _shown;
};

}  // namespace game
