#include "game/view/playerRoom/CoffeeView.h"

namespace game {

CoffeeView::CoffeeView() : UIControlView(SOURCE, ITEM, false, false) {
    // Scripts find the table by this name; the tutorial by the window name.
    setName("coffee");
}

CoffeeView::~CoffeeView() = default;

}  // namespace game
