#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace game {

// The pointer that the map shows over a location's pin when it opens with it: the
// location's name and its pin.
class PinPlacementView : public platform::display::Sprite {
public:
    PinPlacementView(std::string location, std::shared_ptr<platform::display::DisplayObject> pin)
        : _location(std::move(location)), _pin(std::move(pin)) {}

    const std::string& location() const { return _location; }
    const std::shared_ptr<platform::display::DisplayObject>& pin() const { return _pin; }

private:
    std::string _location;
    std::shared_ptr<platform::display::DisplayObject> _pin;
};

}  // namespace game
