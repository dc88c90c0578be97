#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class SnetchenAsset;

// An exchange point was tapped: the point's record and a flag for the quest tasks of exchange
// points.
class NtfSnetchenInWorkStatus final
    : public Ntf<NtfSnetchenInWorkStatus, std::shared_ptr<SnetchenAsset>, bool> {};

}  // namespace game
