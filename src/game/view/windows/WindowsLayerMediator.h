#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfScreenResized;
class NtfWindowAdded;
class NtfWindowRemoved;
class ScreenSize;
class WindowsLayerView;
class WindowsList;

// Shows the windows the windows list opens: adds a window's view to the layer when it is
// added and takes it off when it is removed; hands the list the screen size and scale
// when it starts and at every resize.
class WindowsLayerMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void resize();

    std::shared_ptr<WindowsLayerView> _view;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfScreenResized> _ntfScreenResized;
    platform::mvc::ScopedConnection _added;
    platform::mvc::ScopedConnection _removed;
    platform::mvc::ScopedConnection _resized;
};

}  // namespace game
