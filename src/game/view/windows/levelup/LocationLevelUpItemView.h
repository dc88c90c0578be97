#pragma once

#include <cstdint>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The energy reward of a room's new skill level: the item "drop_item" of the location
// level-up window's pack, a clip of its own, with its count.
class LocationLevelUpItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "drop_item";

    explicit LocationLevelUpItemView(int32_t count);

    int32_t count() const { return _count; }

private:
    int32_t _count;
};

}  // namespace game
