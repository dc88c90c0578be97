#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class NtfPreloaderStarted;
class PreloaderScreenView;

// Starts the preload when its screen comes up, then reports the screen built.
class PreloaderScreenMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy() {}

private:
    std::shared_ptr<PreloaderScreenView> _view;
    std::shared_ptr<NtfPreloaderStarted> _ntfPreloaderStarted;
};

}  // namespace game
