/*
 * Centres a clip in its parent when it arrives, then joins the display list's juggler, which turns
 * the circle through advanceTime() until destroy() leaves it.
 */
#include "game/view/utils/LoadCircleMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "platform/display/DisplayList.h"

namespace game {

void LoadCircleMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_displayList);
}

void LoadCircleMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    if (auto* parent = clip->parent()) {
        clip->setX((parent->width() - clip->width()) / 2);
        clip->setY((parent->height() - clip->height()) / 2);
    }
    // A repeated completed() centres the clip again but does not join the juggler twice.
    if (!_animating) {
        _animating = true;
        _displayList->juggler().add(std::dynamic_pointer_cast<IAnimatable>(shared_from_this()));
    }
}

void LoadCircleMediator::advanceTime(double) {
    if (const auto& clip = controlClip())
        if (auto* circle = clip->getChildByName("circle")) circle->setRotation(circle->rotation() + STEP);
}

void LoadCircleMediator::destroy() {
    // The flag also covers a mediator whose clip never came: it did not join, so the display list
    // is not touched.
    if (_animating) _displayList->juggler().remove(this);
    _animating = false;
    UIControlMediator::destroy();
}

}  // namespace game
