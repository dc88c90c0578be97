#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Puzzle;

// A puzzle is ready.
class NtfPuzzleReady final : public Ntf<NtfPuzzleReady, std::shared_ptr<Puzzle>> {};

}  // namespace game
