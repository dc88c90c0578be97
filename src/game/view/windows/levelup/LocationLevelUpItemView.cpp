/*
 * Names the clip to take from the location level-up pack and keeps the count for the mediator to
 * read.
 */
#include "game/view/windows/levelup/LocationLevelUpItemView.h"

#include "game/view/windows/levelup/LocationLevelUpWindowView.h"

namespace game {

LocationLevelUpItemView::LocationLevelUpItemView(int32_t count)
    : UIControlView(LocationLevelUpWindowView::SOURCE, LIBRARY_ITEM, false, false), _count(count) {}

}  // namespace game
