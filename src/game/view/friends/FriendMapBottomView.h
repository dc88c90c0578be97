#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace game {

class FriendGlobalAsset;

// The strip of friends along the bottom of a friend's map. It holds the control panel's
// "bot_panel" (moved inside it), the friend on show and the friends the strip lists:
// every game friend but that one.
class FriendMapBottomView : public platform::display::Sprite {
public:
    // The width the strip gives each slot.
    static constexpr float SLOT_STEP = 149;

    FriendMapBottomView(std::shared_ptr<platform::display::DisplayObjectContainer> panel,
                        std::string friendId, std::vector<std::shared_ptr<FriendGlobalAsset>> friends);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& panel() const { return _panel; }
    const std::string& friendId() const { return _friendId; }
    void setFriendId(std::string friendId) { _friendId = std::move(friendId); }
    const std::vector<std::shared_ptr<FriendGlobalAsset>>& friends() const { return _friends; }
    // The friend in the strip at `index` becomes `replacement`.
    void replaceFriend(size_t index, std::shared_ptr<FriendGlobalAsset> replacement);

    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _panel;
    std::string _friendId;
    std::vector<std::shared_ptr<FriendGlobalAsset>> _friends;
};

}  // namespace game
