#pragma once

#include <functional>
#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

// The application's hard restart as the commands that end in one hold it. The game
// root's `applicationHardRestart` unless the context maps another under HARD_RESTART
// (tests watch the restarts that way).
using HardRestart = std::function<void()>;
inline constexpr const char* HARD_RESTART = "applicationHardRestart";

std::shared_ptr<HardRestart> hardRestartOf(platform::mvc::Injector& in);

}  // namespace game
