#pragma once

namespace platform::display {
class DisplayObject;
}

namespace game {

// One item of a room, as the room zoom finds it among the origin's children.
class IRoomItemView {
public:
    virtual ~IRoomItemView() = default;
    // The item's clip child "item", or null.
    virtual platform::display::DisplayObject* itemLayer() const = 0;
};

}  // namespace game
