#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfScreenResized;
class ScreenSize;
class UILayerView;

// Scales a screen's overlay by the UI scale, horizontally by its scaleX and vertically
// by its scaleY: when it starts and after every resize.
class UILayerMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void scale(const ScreenSize& size);

    std::shared_ptr<UILayerView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfScreenResized> _ntfScreenResized;
    platform::mvc::ScopedConnection _resized;
};

}  // namespace game
