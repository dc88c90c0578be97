#pragma once

#include <memory>
#include <string>

#include "game/view/map/TownContentView.h"

namespace game {

// A friend's town: the city map's town drawing, its animation, scrolling and zoom, with a
// friend pin on each of the friend's locations and no exchange points.
class FriendMapContentView : public TownContentView {
public:
    explicit FriendMapContentView(std::string friendId);

    const std::string& friendId() const { return _friendId; }
    void setFriendId(std::string friendId) { _friendId = std::move(friendId); }

    // Takes every friend pin out of the town (disposed); the town stays.
    void removeLocations();

protected:
    // A friend pin for the content's friend, at its natural size.
    std::shared_ptr<platform::display::DisplayObject> makePin(
        const std::shared_ptr<GameLocation>& location,
        const std::shared_ptr<platform::display::DisplayObject>& marker) override;

private:
    std::string _friendId;
};

}  // namespace game
