#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

// The marks at the finger of every tap on the room, drawn above the picture: the click
// mark for a hit and the miss mark for a tap on nothing. Each mark arrives hidden and
// stopped on its first frame, at 0.4 of its authored height and as wide as high.
class ClickEffectView : public platform::display::Sprite {
public:
    static constexpr float MARK_SCALE = 0.4f;

    ClickEffectView();

    void setClickEffect(std::shared_ptr<platform::anim::TimelineMovie> clip);
    void setMissclickEffect(std::shared_ptr<platform::anim::TimelineMovie> clip);
    // None until its pack is in.
    const std::shared_ptr<platform::anim::TimelineMovie>& clickEffect() const { return _clickEffect; }
    const std::shared_ptr<platform::anim::TimelineMovie>& missclickEffect() const { return _missclickEffect; }

private:
    void add(const std::shared_ptr<platform::anim::TimelineMovie>& clip);

    std::shared_ptr<platform::anim::TimelineMovie> _clickEffect;
    std::shared_ptr<platform::anim::TimelineMovie> _missclickEffect;
};

}  // namespace game
