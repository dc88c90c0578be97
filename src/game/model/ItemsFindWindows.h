#pragma once

#include <functional>
#include <string>

#include "game/model/screens/ScreenData.h"

namespace game {

class GameLocation;

// The windows and the curtain the item finder asks for: the view provides them.
class ItemsFindWindows {
public:
    virtual ~ItemsFindWindows() = default;
    // Hands the collections window to the windows list.
    virtual void openCollections() = 0;
    // Hands the info window of an item that cannot be had anywhere to the windows list.
    virtual void openNotFound(const std::string& itemId) = 0;
    // Lowers the splash, then runs `then`.
    virtual void showSplash(std::function<void()> then) = 0;
    // What the map shows over the location's pin when it opens with it.
    virtual ScreenData pinPlacement(const GameLocation& location) = 0;
};

}  // namespace game
