/*
 * Fits an object to a strip by mixing a scale factor on one axis with an absolute size on the
 * other.
 */
#include "game/view/screen/bounds/Orientation.h"

#include "platform/display/DisplayObject.h"

namespace game {

void Orientation::apply(platform::display::DisplayObject& target, float width, float height,
                        const ScreenScale& uiScale) const {
    const auto sX = static_cast<float>(uiScale.scaleX());
    const auto sY = static_cast<float>(uiScale.scaleY());
    switch (_rule) {
        case Rule::Horizontal:
            target.setScaleY(sY);
            target.setWidth(width);
            break;
        case Rule::HorizontalSaveProp:
            // The height follows the horizontal factor: with sX 1.5 and sY 2 the object is scaled
            // 1.5 vertically, while its width still fills the strip.
            target.setScaleY(sX);
            target.setWidth(width);
            break;
        case Rule::Vertical:
            target.setScaleX(sX);
            target.setHeight(height);
            break;
        case Rule::VerticalSaveProp:
            target.setScaleX(sY);
            target.setHeight(height);
            break;
        // Neither UI factor is used here; both sides come from the strip.
        case Rule::Both:
            target.setHeight(height);
            target.setWidth(width);
            break;
    }
}

}  // namespace game
