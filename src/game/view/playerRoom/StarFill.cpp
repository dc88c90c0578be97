/*
 * Turns a comfort level and its fill into the visibility and mask width of the star pictures, and
 * can be run again on the same slots.
 */
#include "game/view/playerRoom/StarFill.h"

#include <string>

#include "game/model/playerRoom/ComfortStars.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace game {

namespace pd = platform::display;

pd::DisplayObject* StarFill::star(pd::DisplayObjectContainer& slots, int number) {
    auto* slot =
        dynamic_cast<pd::DisplayObjectContainer*>(slots.getChildByName(SLOT + std::to_string(number)));
    return slot ? slot->getChildByName(STAR) : nullptr;
}

void StarFill::draw(pd::DisplayObjectContainer& slots, const ComfortStars& stars) {
    for (int number = 1; number <= ComfortStars::STAR_COUNT; ++number) {
        pd::DisplayObject* picture = star(slots, number);
        if (!picture) continue;
        // With level 3 and fill 0.4, stars 1 and 2 show whole, star 3 is masked to 0.4 of its
        // width, and 4 and 5 are hidden. At level 0 no star shows.
        picture->setVisible(number <= stars.level);
        auto* slot = picture->parent();
        if (number != stars.level) {
            // A star that was partly filled in an earlier draw gets its full width back.
            if (picture->mask()) picture->mask()->setScaleX(1);
            continue;
        }
        const pd::Rect bounds = picture->getBounds(slot);
        std::shared_ptr<pd::DisplayObject> mask = picture->mask();
        if (!mask) {
            mask = std::make_shared<pd::Quad>(bounds.width, bounds.height);
            mask->setName(MASK);
            slot->addChild(mask);
            picture->setMask(mask);
        }
        mask->setPosition(bounds.x, bounds.y);
        mask->setScaleX(static_cast<float>(stars.fill));
    }
}

}  // namespace game
