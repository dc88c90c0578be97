#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The send-to-friends window for one item: a pop-up over the map and the player room.
class InviteFriendsWindowView : public BaseWindowView {
public:
    explicit InviteFriendsWindowView(std::string itemId);
    const std::string& itemId() const { return _itemId; }

private:
    std::string _itemId;
};

}  // namespace game
