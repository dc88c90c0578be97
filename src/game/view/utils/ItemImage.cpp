/*
 * Copies named parts of a clip into its own children during construction, then arranges itself
 * after them. The container takes its placement from source(), so the order of the addPart() calls
 * decides which part that is.
 */
#include "game/view/utils/ItemImage.h"

#include "platform/display/Image.h"

namespace game {

ItemImage::ItemImage(std::shared_ptr<platform::display::DisplayObject> displayObject, bool zeroCoords,
                     bool hasInvisiblePart, bool centerPivot)
    : AbstractImage(std::move(displayObject), zeroCoords) {
    platform::display::DisplayObject* clip = this->displayObject().get();
    item = addPart(clip, "item");
    // Stopping here also skips the pivot centring, whatever centerPivot says.
    if (!hasInvisiblePart) return;
    invisible = addPart(clip, "invisible", zeroCoords);
    addPart(clip, "path", zeroCoords);
    if (const auto& found = source()) {
        if (!zeroCoords) setPosition(found->x(), found->y());
        setAlpha(found->alpha());
        setPivotX(found->pivotX());
        setPivotY(found->pivotY());
        setSkewX(found->skewX());
        setSkewY(found->skewY());
        setScaleX(found->scaleX());
        setScaleY(found->scaleY());
        setRotation(found->rotation());
    }
    if (invisible) {
        setChildIndex(invisible.get(), 0);
        invisible->setVisible(true);
    }
    if (zeroCoords && item) {
        // The offset needs the item's old place, so it is taken before the item moves to (0, 0).
        if (invisible) invisible->setPosition(invisible->x() - item->x(), invisible->y() - item->y());
        item->setPosition(0, 0);
    }
    // Comes last because it replaces the pivot copied from the source and measures the parts where
    // they finally stand.
    if (centerPivot) {
        setPivotX(width() / 2);
        setPivotY(height() / 2);
    }
}

}  // namespace game
