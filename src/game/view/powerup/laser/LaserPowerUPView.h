#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace game {

class IPowerUpTarget;
class PlayRoomItemInfo;
class RemoveType;

// A laser marker over one room item, on the room view's laser layer: its mediators put a
// glowing copy of the item and a flying cross into it. An active marker ends when its own
// item is clicked; an inactive one on any click and on any missed tap.
class LaserPowerUPView final : public platform::display::Sprite {
public:
    using RemoveTypes = std::vector<const RemoveType*>;

    LaserPowerUPView(std::shared_ptr<PlayRoomItemInfo> item, RemoveTypes removeBy, bool active = false);

    const std::shared_ptr<PlayRoomItemInfo>& item() const { return _item; }
    // The same item as a target that can be held.
    std::shared_ptr<IPowerUpTarget> target() const;
    const RemoveTypes& removeBy() const { return _removeBy; }
    bool removedBy(const RemoveType& type) const;
    bool active() const { return _active; }

private:
    std::shared_ptr<PlayRoomItemInfo> _item;
    RemoveTypes _removeBy;
    bool _active;
};

}  // namespace game
