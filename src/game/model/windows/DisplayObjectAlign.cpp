/*
 * Scales an object and places it on the screen by one of the shared alignment rules. The rule is
 * recognised by its address, so a copy of CENTER would not match and would take the last branch,
 * which stretches the object to the screen size.
 */
#include "game/model/windows/DisplayObjectAlign.h"

namespace game {

void DisplayObjectAlign::apply(AlignedDisplayObject& object, const platform::display::Rect& screen,
                               const ScreenScale& uiScale) const {
    platform::display::DisplayObject& target = object.displayObject();
    const auto sx = static_cast<float>(uiScale.scaleX());
    const auto sy = static_cast<float>(uiScale.scaleY());
    const platform::display::Rect b = object.displayBounds();
    target.setScaleX(sx);
    target.setScaleY(sx);
    float x = 0;
    float y = 0;
    if (this == &CENTER) {
        // With a screen 1000 wide at x 0, bounds 400 wide and a scale of 0.5, x is (1000 - 200) /
        // 2 = 400.
        x = screen.x + (screen.width - b.width * sx) / 2;
        y = screen.y + (screen.height - b.height * sx) / 2;
    } else if (this == &TOP_CENTER) {
        x = screen.x + (screen.width - b.width) / 2;
        y = screen.y;
    } else if (this == &BOTTOM_CENTER) {
        x = screen.x + (screen.width - b.width * sx) / 2;
        y = screen.y + screen.height - b.height * sy;
    } else if (this == &NONE) {
        x = b.x;
        y = b.y;
    } else {
        target.setWidth(screen.width);
        target.setHeight(screen.height);
    }
    target.setPosition(x, y);
}

}  // namespace game
