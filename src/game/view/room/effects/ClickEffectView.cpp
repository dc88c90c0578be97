/*
 * Takes the two movie clips as they arrive and passes both through `add`, so they get the same
 * size, visibility and starting frame.
 */
#include "game/view/room/effects/ClickEffectView.h"

#include "platform/anim/TimelineMovie.h"

namespace game {

ClickEffectView::ClickEffectView() {
    setName("click_effect");
    setTouchable(false);
}

void ClickEffectView::setClickEffect(std::shared_ptr<platform::anim::TimelineMovie> clip) {
    _clickEffect = std::move(clip);
    add(_clickEffect);
}

void ClickEffectView::setMissclickEffect(std::shared_ptr<platform::anim::TimelineMovie> clip) {
    _missclickEffect = std::move(clip);
    add(_missclickEffect);
}

void ClickEffectView::add(const std::shared_ptr<platform::anim::TimelineMovie>& clip) {
    // A null clip is stored by the setter but never becomes a child.
    if (!clip) return;
    addChild(clip);
    clip->setVisible(false);
    clip->gotoAndStop(1);
    // A clip 200 high becomes 80 by 80, whatever its authored width was.
    const float height = clip->height() * MARK_SCALE;
    clip->setHeight(height);
    clip->setWidth(height);
}

}  // namespace game
