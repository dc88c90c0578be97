/*
 * Turns a layout element into a rectangle kept as plain data, with bounds that collapse to a
 * point.
 */
#include "game/asset/xmlui/UIShape.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"

namespace game {

UIShape::UIShape(const std::shared_ptr<UILibraryElementAsset>& element)
    : _rectangle{static_cast<float>(element->x() - element->width() / 2),
                 static_cast<float>(element->y() - element->height() / 2),
                 static_cast<float>(element->width()), static_cast<float>(element->height())} {
    setTouchable(false);
    // Comes last, since the initializers above still read the element.
    element->destroy();
}

platform::display::Rect UIShape::getBounds(const platform::display::DisplayObject* targetSpace) {
    const auto origin = platform::display::geometry::transform(getTransformationMatrix(targetSpace), {0, 0});
    return {origin.x, origin.y, 0, 0};
}

}  // namespace game
