#pragma once

#include <string>

#include "game/view/utils/UIControlView.h"

namespace game {

// A power-up slot of the room's play bar: the item "control_power_up" of the room UI
// pack, one clip of its own, built with the power-up's inventory name and the sound its
// use plays.
class SlotPowerUpView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_power_up";

    SlotPowerUpView(std::string type, std::string soundSrc)
        : UIControlView(SOURCE, ITEM, false, false), _type(std::move(type)), _soundSrc(std::move(soundSrc)) {
        setName(_type);
    }

    const std::string& type() const { return _type; }
    const std::string& soundSrc() const { return _soundSrc; }
    std::string tutorTargetId() const { return _type; }

private:
    std::string _type;
    std::string _soundSrc;
};

}  // namespace game
