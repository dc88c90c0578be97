#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PuzzleItemAsset;

// A puzzle came into the inventory.
class NtfPuzzleAdded final : public Ntf<NtfPuzzleAdded, std::shared_ptr<PuzzleItemAsset>> {};

}  // namespace game
