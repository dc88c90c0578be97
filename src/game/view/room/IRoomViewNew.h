#pragma once

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class IPlayRoomItemInfo;

// A view port that shows the opened room: its back, the room clip holding the item
// views under "origin", and the mirroring of the flip anomaly.
class IRoomViewNew {
public:
    virtual ~IRoomViewNew() = default;
    // Nothing fills or reads it yet.
    virtual const std::string& roomName() const = 0;
    virtual void addBack(const std::shared_ptr<platform::display::DisplayObject>& back) = 0;
    // The room movie: its child "origin" holds the items, "[bounds]" inside it measures the room.
    virtual void addItemsLayer(const std::shared_ptr<platform::display::DisplayObjectContainer>& clip) = 0;
    // The child of "origin" named by the item's clip name (its item view once built);
    // none before the room clip is in.
    virtual std::shared_ptr<platform::display::DisplayObject> getRoomItemClip(
        const IPlayRoomItemInfo& item) const = 0;
    virtual void flipRoom() = 0;
    virtual const std::shared_ptr<platform::display::DisplayObject>& back() const = 0;
    virtual void dispose() = 0;
};

}  // namespace game
