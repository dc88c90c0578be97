#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

class AnomalyStack;

// An anomaly is set in a room: the room's name and the anomaly.
class NtfSetAnomalyInRoom final : public Ntf<NtfSetAnomalyInRoom, std::string, const AnomalyStack*> {};

}  // namespace game
