#pragma once

#include <functional>
#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class BaseWindowView;
class WindowsList;

// Closes its window when the window asks: makes it untouchable, lets it play its way
// out, takes it off the windows list, then runs what the window's button wanted.
class BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void closeWindow(std::function<void()> then = {});

private:
    std::shared_ptr<BaseWindowView> _view;
    std::shared_ptr<WindowsList> _windowsList;
    platform::mvc::ScopedConnection _closeRequested;
};

}  // namespace game
