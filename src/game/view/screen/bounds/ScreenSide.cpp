/*
 * Turns a docking rule into a position and scale in three steps: the panel's bounds and the UI
 * scale give a strip size, Bounds turns that into a strip and, for cutting rules, shrinks the
 * client area for the panels that follow, and the strip then places the outer object and sizes the
 * inner one.
 */
#include "game/view/screen/bounds/ScreenSide.h"

#include "game/view/screen/bounds/Bounds.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

void ScreenSide::apply(ScreenSidePanel& panel, Bounds& bounds, const ScreenScale& uiScale) const {
    // Leaving here also protects the end of the method, since the rule without a strip has no
    // orientation to apply.
    if (_strip == Strip::None) return;
    const auto sX = static_cast<float>(uiScale.scaleX());
    const auto sY = static_cast<float>(uiScale.scaleY());
    const platform::display::Rect fake = panel.fakeBounds();
    float size = 0;
    switch (_size) {
        case Size::None:
            break;
        case Size::WidthByX:
            size = fake.width * sX;
            break;
        case Size::WidthByY:
            size = fake.width * sY;
            break;
        case Size::HeightByX:
            size = fake.height * sX;
            break;
        case Size::HeightByY:
            size = fake.height * sY;
            break;
    }
    Bounds::Rect strip{};
    switch (_strip) {
        case Strip::None:
            return;
        case Strip::Left:
            strip = bounds.fromLeft(size);
            break;
        case Strip::Top:
            strip = bounds.fromTop(size);
            break;
        case Strip::Right:
            strip = bounds.fromRight(size);
            break;
        case Strip::Bottom:
            strip = bounds.fromBottom(size);
            break;
        case Strip::Center:
            strip = bounds.fromCenter();
            break;
        case Strip::AppendLeft:
            strip = bounds.appendFromLeft(size);
            break;
        case Strip::AppendTop:
            strip = bounds.appendFromTop(size);
            break;
        case Strip::AppendRight:
            strip = bounds.appendFromRight(size);
            break;
        case Strip::AppendBottom:
            strip = bounds.appendFromBottom(size);
            break;
        case Strip::AppendCenter:
            // This takes all the client height that is left, so panels docked later get side or
            // centre strips of height 0.
            strip = bounds.appendCenter();
            break;
    }
    // The scaled corner of the panel's bounds lands on the strip's corner.
    const float offsetX = _offsets == Offsets::Vertical ? sY : sX;
    const float offsetY = _offsets == Offsets::Rect ? sY : _offsets == Offsets::SaveProp ? sX : sY;
    platform::display::DisplayObject& object = panel.displayObject();
    // The offset is subtracted so that the visible corner, not the object's origin, meets the
    // strip: with strip x 700, bounds x -10 and factor 2 the object goes to 720.
    object.setX(strip.x - fake.x * offsetX);
    object.setY(strip.y - fake.y * offsetY);
    platform::display::DisplayObject* root = panel.rootDisplayObject();
    // A panel without a separate inner object is only positioned, never stretched, because the
    // scaling below is meant for a child of the placed object.
    if (!root || root == &object) return;
    // The outer object already carries the position, so the inner one sits at its origin.
    root->setX(0);
    root->setY(0);
    _orientation->apply(*root, strip.width, strip.height, uiScale);
}

}  // namespace game
