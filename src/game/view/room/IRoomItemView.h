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
};

}  // namespace game
