/*
 * Hands the gifts window's link and its display parameters to the base view.
 */
#include "game/view/windows/gifts/GiftsWindowView.h"

#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

GiftsWindowView::GiftsWindowView()
    : BaseWindowView(Links::WINDOW_GIFTS, std::make_shared<PuzzleWindowDisplayParams>(false)) {}

}  // namespace game
