#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PuzzlePieceItemAsset;

// A puzzle piece came into the inventory; nothing in the game sends it.
class NtfPuzzlePieceAdded final : public Ntf<NtfPuzzlePieceAdded, std::shared_ptr<PuzzlePieceItemAsset>> {};

}  // namespace game
