#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class PowerUPAsset;

// One power-up of the enter window's list: the item "powerup_item" of the window's pack,
// a clip of its own, with the power-up's record. It takes a fixed place in the row.
class RoomPowerupItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "powerup_item";
    static constexpr float WIDTH = 136;
    static constexpr float HEIGHT = 120;

    explicit RoomPowerupItemView(std::shared_ptr<PowerUPAsset> powerUp);

    const std::shared_ptr<PowerUPAsset>& powerUp() const { return _powerUp; }

    float width() override { return WIDTH; }
    float height() override { return HEIGHT; }

private:
    std::shared_ptr<PowerUPAsset> _powerUp;
};

}  // namespace game
