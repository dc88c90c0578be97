#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
}

namespace game {

class MinigameHexagonTiles;

// One tile of the hexagon game in the level clip: it carries the tile picture (which keeps
// its position inside) and shares the game's places and tiles. `selected` while held.
class MinigameHexView final : public platform::display::Sprite {
public:
    MinigameHexView(std::shared_ptr<platform::display::Image> hex,
                    std::shared_ptr<MinigameHexagonTiles> tiles);

    const std::shared_ptr<platform::display::Image>& hex() const { return _hex; }
    const std::shared_ptr<MinigameHexagonTiles>& hexagons() const { return _tiles; }
    bool selected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }

private:
    std::shared_ptr<platform::display::Image> _hex;
    std::shared_ptr<MinigameHexagonTiles> _tiles;
    bool _selected = false;
};

}  // namespace game
