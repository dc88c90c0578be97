/*
 * Builds an album slot around one puzzle asset, whose id becomes both the slot's key and its
 * display name, or an empty string without an asset.
 */
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

PuzzleSlotView::PuzzleSlotView(std::shared_ptr<PuzzleItemAsset> asset,
                               const std::shared_ptr<BaseWindowView>& album)
    : UIControlView(SOURCE, ITEM, false, false),
      _asset(std::move(asset)),
      _id(_asset ? _asset->id().value_or("") : ""),
      _album(album) {
    setName(_id);
}

PuzzleSlotView::~PuzzleSlotView() = default;

}  // namespace game
