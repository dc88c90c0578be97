/*
 * Hands the pending craft item to the first caller that matches it.
 */
#include "game/model/showmehow/ShowMeHowState.h"

namespace game {

bool ShowMeHowState::takeShowCraftItem(const std::string& resultItem, const std::string& blueprint) {
    // An empty pending name never matches, not even an empty argument.
    if (!_showCraftItem || _showCraftItem->empty() ||
        (*_showCraftItem != resultItem && *_showCraftItem != blueprint))
        return false;
    _showCraftItem.reset();
    return true;
}

}  // namespace game
