#pragma once

#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// One icon of a location pin: the item of the pins' pack of that name (a location's
// "<location>_pin", a mini-game's, a play mode's or an anomaly's "mode_..."), loaded in
// the foreground, a clip of its own.
class LocationPinView : public UIControlView {
public:
    explicit LocationPinView(const std::string& itemName);
};

}  // namespace game
