#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PuzzleItemAsset;

// A puzzle item came; nothing in the game sends it.
class NtfPuzzleAdded final : public Ntf<NtfPuzzleAdded, std::shared_ptr<PuzzleItemAsset>> {};

}  // namespace game
