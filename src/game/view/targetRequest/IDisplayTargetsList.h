#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace game {

// The display objects that one handler found for a request.
class IDisplayTargetsList {
public:
    virtual ~IDisplayTargetsList() = default;
    virtual std::vector<std::shared_ptr<platform::display::DisplayObject>> list() const = 0;
};

}  // namespace game
