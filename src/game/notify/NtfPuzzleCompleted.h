#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PuzzleCompleteParams;

// A puzzle has been completed.
class NtfPuzzleCompleted final : public Ntf<NtfPuzzleCompleted, std::shared_ptr<PuzzleCompleteParams>> {};

}  // namespace game
