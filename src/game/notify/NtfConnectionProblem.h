#pragma once

#include "game/notify/Ntf.h"

namespace game {

// An asset download failed for want of a connection.
class NtfConnectionProblem final : public Ntf<NtfConnectionProblem> {};

}  // namespace game
