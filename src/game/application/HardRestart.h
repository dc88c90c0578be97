#pragma once

#include <functional>

namespace game {

// The application's hard restart (the game root's `applicationHardRestart`), as the
// context hands it to the commands that end in a restart: a value of this type mapped
// under the name HARD_RESTART.
using HardRestart = std::function<void()>;
inline constexpr const char* HARD_RESTART = "applicationHardRestart";

}  // namespace game
