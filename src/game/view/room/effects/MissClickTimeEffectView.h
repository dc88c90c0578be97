#pragma once

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"

namespace game {

// The label of a miss penalty, "-" and the seconds lost, shown where the miss was: the
// item "control_miss_click_time_effect" of the room UI pack, loaded in the background,
// one clip of its own.
class MissClickTimeEffectView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_miss_click_time_effect";

    MissClickTimeEffectView(platform::display::Point point, int seconds);

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::Point point() const { return _point; }
    int seconds() const { return _seconds; }

private:
    platform::display::Point _point;
    int _seconds;
};

}  // namespace game
