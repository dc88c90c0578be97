#pragma once

#include <memory>

#include "game/view/utils/AbstractImage.h"

namespace game {

// The picture of a hidden-object item copied out of its room clip: the parts "item",
// "invisible" (put at the bottom and shown) and "path", the container placed as the
// clip's last found part is. Without the invisible part only "item" is copied and
// nothing else is placed. With `zeroCoords` the item part stands at (0, 0) and the
// invisible part keeps its place beside it; with `centerPivot` the pivot is the centre.
class ItemImage : public AbstractImage {
public:
    explicit ItemImage(std::shared_ptr<platform::display::DisplayObject> displayObject,
                       bool zeroCoords = false, bool hasInvisiblePart = true, bool centerPivot = true);

    std::shared_ptr<platform::display::Image> item;
    std::shared_ptr<platform::display::Image> invisible;
};

}  // namespace game
