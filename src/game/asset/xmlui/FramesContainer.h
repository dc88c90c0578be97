#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace game {

// A container of named frames: objects are appended to a frame and shown with it.
class FramesContainer {
public:
    virtual ~FramesContainer() = default;
    // Fails with "frameName can't be null" without a frame name.
    virtual void appendFrame(const std::optional<std::string>& frameName,
                             std::shared_ptr<platform::display::DisplayObject> object) = 0;
    virtual void showFrame(const std::string& frameName) = 0;
};

}  // namespace game
