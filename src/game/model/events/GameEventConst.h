#pragma once

#include <cstdint>

namespace game {

// The stored states of a game event and the words of its state signal.
struct GameEventConst {
    // Never started in the current run of the event.
    static constexpr int32_t STATUS_NOT_STARTED = 0;
    // Started; its reward is not taken yet.
    static constexpr int32_t STATUS_IN_PROGRESS = 1;
    // Its reward is taken.
    static constexpr int32_t STATUS_COMPLETED = 2;
    // The event stays listed.
    static constexpr const char* STATE_ACTIVE = "active";
    // The event is to be dropped from the list.
    static constexpr const char* STATE_NOT_ACTIVE = "not_active";
};

}  // namespace game
