#pragma once

#include <memory>
#include <utility>

#include "game/asset/common/inventory/ItemKinds.h"

namespace game {

// One jigsaw puzzle of the game, over its puzzle item.
class Puzzle {
public:
    explicit Puzzle(std::shared_ptr<PuzzleItemAsset> asset) : _asset(std::move(asset)) {}

    const std::shared_ptr<PuzzleItemAsset>& asset() const { return _asset; }

private:
    std::shared_ptr<PuzzleItemAsset> _asset;
};

}  // namespace game
