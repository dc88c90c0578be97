/*
 * Ties a tile picture to the shared tiles and names the view after it: a picture "a" gives
 * "hex_a".
 */
#include "game/view/minigames/hexagon/MinigameHexView.h"

#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "platform/display/Image.h"

namespace game {

MinigameHexView::MinigameHexView(std::shared_ptr<platform::display::Image> hex,
                                 std::shared_ptr<MinigameHexagonTiles> tiles)
    : _hex(std::move(hex)), _tiles(std::move(tiles)) {
    if (_hex) setName("hex_" + _hex->name());
}

}  // namespace game
