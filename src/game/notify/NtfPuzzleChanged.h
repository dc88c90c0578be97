#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Puzzle;

// A puzzle has changed.
class NtfPuzzleChanged final : public Ntf<NtfPuzzleChanged, std::shared_ptr<Puzzle>> {};

}  // namespace game
