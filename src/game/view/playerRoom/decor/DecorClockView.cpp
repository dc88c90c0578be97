/*
 * Names the clock item for UIControlView and keeps the piece it belongs to.
 */
#include "game/view/playerRoom/decor/DecorClockView.h"

namespace game {

DecorClockView::DecorClockView(std::shared_ptr<Decor> decor)
    : UIControlView(SOURCE, ITEM, true, false), _decor(std::move(decor)) {}

DecorClockView::~DecorClockView() = default;

}  // namespace game
