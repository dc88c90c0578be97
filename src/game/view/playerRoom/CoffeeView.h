#pragma once

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The apartment's coffee table: the item "coffee" of the room's pack, with the table
// picture "Coffe_full" (the only part that takes taps), the energy on offer in "_label"
// and the six fill stages "Coffe_1" … "Coffe_6" in "states".
class CoffeeView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/player_room.zip";
    static constexpr const char* ITEM = "coffee";
    static constexpr const char* TABLE = "Coffe_full";
    static constexpr const char* LABEL = "_label";
    static constexpr const char* STATES = "states";
    static constexpr const char* STAGE_PREFIX = "Coffe_";

    CoffeeView();
    ~CoffeeView() override;
};

}  // namespace game
