#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/display/DisplayObject.h"

namespace game {

// Makes the global fader, the curtain that the starter puts on the stage when the
// preloader opens. The fader is a view: the view's own factory is mapped for the model.
class GlobalFaderFactory {
public:
    // A new fader; it covers the screen once its pack is in.
    using Make = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    explicit GlobalFaderFactory(Make make) : _make(std::move(make)) {}

    std::shared_ptr<platform::display::DisplayObject> createFader() const { return _make(); }

private:
    Make _make;
};

}  // namespace game
