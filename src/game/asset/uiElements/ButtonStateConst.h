#pragma once

#include <cstdint>

namespace game {

// The states a button shows, each by its own clip.
struct ButtonStateConst {
    static constexpr int32_t STATE_OUT = 0;
    static constexpr int32_t STATE_OVER = 1;
    static constexpr int32_t STATE_DOWN = 2;
    static constexpr int32_t STATE_DISABLE = 3;
    static constexpr int32_t STATE_OUT_CHECKED = 4;
    static constexpr int32_t STATE_OVER_CHECKED = 5;
    static constexpr int32_t STATE_DOWN_CHECKED = 6;
    static constexpr int32_t STATE_SELECTED = 7;
};

}  // namespace game
