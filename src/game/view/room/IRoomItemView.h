#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace game {

// One hidden item of a room as the views outside the room see it: the item's own clip,
// the keyframe movie whose children "item", "invisible" and "path" are its pictures.
class IRoomItemView {
public:
    virtual ~IRoomItemView() = default;
    virtual const std::shared_ptr<platform::display::DisplayObject>& originalClip() const = 0;
    // The clip's child "item", or null: the room zoom looks at it.
    virtual platform::display::DisplayObject* itemLayer() const = 0;
};

}  // namespace game
