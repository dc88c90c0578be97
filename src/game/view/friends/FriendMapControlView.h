#pragma once

#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The visit's control panel over a friend's town: the player's and the friend's panels at
// the top and the strip of the other friends at the bottom. It keeps the friend on show
// and the one shown before (empty until the first switch).
class FriendMapControlView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_visit_friend.zip";
    static constexpr const char* LIBRARY_ITEM = "window";

    explicit FriendMapControlView(std::string friendId);

    const std::string& friendId() const { return _friendId; }
    const std::string& previousFriendId() const { return _previousFriendId; }
    // The friend now on show; the one before becomes the previous.
    void switchTo(std::string friendId);

private:
    std::string _friendId;
    std::string _previousFriendId;
};

}  // namespace game
