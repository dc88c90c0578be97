#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class SnetchenAsset;

// An exchange point started (true) or stopped (false) working.
class NtfSnetchenInWorkStatus final
    : public Ntf<NtfSnetchenInWorkStatus, std::shared_ptr<SnetchenAsset>, bool> {};

}  // namespace game
