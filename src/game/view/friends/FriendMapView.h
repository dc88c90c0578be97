#pragma once

#include <memory>
#include <string>

#include "game/view/screen/BaseScreen.h"

namespace game {

// A friend's map (location "friend_map"): the friend's town with the visit's control panel.
// The location change brings the friend's record; the screen keeps the id of the friend
// on show, which the strip changes.
class FriendMapView final : public BaseScreen {
public:
    explicit FriendMapView(std::shared_ptr<ScreenQueueItem> item);

    const std::string& friendId() const { return _friendId; }
    void setFriendId(std::string friendId) { _friendId = std::move(friendId); }

private:
    std::string _friendId;
};

}  // namespace game
