#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The player's friends in three tabs: those who play, the guests who helped lately and the
// friends to invite, three cards a page.
class FriendsWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_friends.zip";

    FriendsWindowView();
};

}  // namespace game
