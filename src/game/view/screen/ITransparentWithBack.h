#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace game {

// A HUD panel that draws a copy of the background behind itself.
class ITransparentWithBack {
public:
    virtual ~ITransparentWithBack() = default;
    // Puts the object behind the panel's own children, over the panel's bounds.
    virtual void addBack(const std::shared_ptr<platform::display::DisplayObject>& back) = 0;
};

}  // namespace game
