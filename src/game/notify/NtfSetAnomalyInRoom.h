#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

class AnomalyStack;

// An anomaly is forced into a room: the room's name and the anomaly, or none to clear the room's
// anomaly.
class NtfSetAnomalyInRoom final : public Ntf<NtfSetAnomalyInRoom, std::string, const AnomalyStack*> {};

}  // namespace game
