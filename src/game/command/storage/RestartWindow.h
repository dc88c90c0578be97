#pragma once

#include <memory>
#include <string>

#include "game/model/HardRestart.h"

namespace game {

class ConfirmWindowView;

// The info-only confirm window of the storage commands that restart the game: its title
// and message are the localised texts of "confirw_window/<name>/title" and ".../message",
// and its button makes the hard restart.
std::shared_ptr<ConfirmWindowView> makeRestartWindow(const std::string& name,
                                                     std::shared_ptr<HardRestart> restart);

}  // namespace game
