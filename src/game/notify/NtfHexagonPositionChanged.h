#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace platform::display {
class Image;
}  // namespace platform::display

namespace game {

// A hexagon tile of the mini-game moved; the payload is the tile's image.
class NtfHexagonPositionChanged final
    : public Ntf<NtfHexagonPositionChanged, std::shared_ptr<platform::display::Image>> {};

}  // namespace game
