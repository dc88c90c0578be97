/*
 * Names the icon clip to take from the location level-up pack and keeps the mode's name for the
 * mediator's match.
 */
#include "game/view/windows/levelup/LocationLevelUpModeView.h"

#include "game/view/windows/levelup/LocationLevelUpWindowView.h"

namespace game {

LocationLevelUpModeView::LocationLevelUpModeView(std::string modeName)
    : UIControlView(LocationLevelUpWindowView::SOURCE, LIBRARY_ITEM, false, false),
      _modeName(std::move(modeName)) {}

}  // namespace game
