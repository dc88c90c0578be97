#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class LinearIndicatorView;

// Follows a lamp strip: its count and its positions (as many places as the strip can
// light). It draws nothing itself; a change of another property than those two is a fault
// of the strip's owner and is refused with "unknown property".
class LinearIndicatorMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    uint32_t count() const { return _count; }
    const std::vector<platform::display::Point>& positions() const { return _positions; }
    size_t maxValue() const { return _positions.size(); }

private:
    std::shared_ptr<LinearIndicatorView> _view;
    uint32_t _count = 0;
    std::vector<platform::display::Point> _positions;
    platform::mvc::ScopedConnection _changed;
};

}  // namespace game
