#pragma once

#include <cstdint>
#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class CommonAssets;
class InventoryItemAsset;
class NtfInventoryItemAssetAdded;
class PuzzleItemAsset;
class QuestTaskPuzzlePieceAsset;

// "puzzlePiece": done once the player holds at least one of every piece of its puzzle. The
// missing pieces are counted from the inventory at each registration and lowered by each
// first unit of a piece the player gets. Never in work.
class QuestTaskPuzzlePiece final : public QuestTaskBase {
public:
    QuestTaskPuzzlePiece(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

    int32_t requestedCount() const;
    int32_t currentCount() const { return requestedCount() - _missing; }

private:
    void onAdded(const std::shared_ptr<InventoryItemAsset>& item, int count);
    void check();

    std::shared_ptr<QuestTaskPuzzlePieceAsset> _pieceAsset;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<ItemsController> _itemsController;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfAdded;
    std::shared_ptr<PuzzleItemAsset> _puzzle;
    int32_t _missing = 0;
    platform::mvc::ScopedConnection _onAdded;
};

}  // namespace game
