/*
 * Builds the item kinds that carry more than the common fields: chests, puzzles and their pieces,
 * and blueprints. Each constructor lets the item base read the shared fields first, then reads its
 * own keys from the same record. Chests and blueprints also build nested assets from `env` and
 * `source`, so they pass copies to the base, while the puzzle kinds move both and read only
 * through the base's getters.
 */
#include "game/asset/common/inventory/ItemKinds.h"

#include "game/asset/common/AssetValues.h"
#include "game/model/text/ClockText.h"

namespace game {

// The base keeps its own copy of the record, which the members below read too.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
ChestItemAsset::ChestItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : InventoryItemAsset(env, source, locationPrefix, customArgs),
      _dropAssetList(std::make_shared<DropAssetList>(env, source)),
      _isGuaranteed(getFirstBool("guaranteed", false)) {}

// Only `startCase` and `lockedPiece` are given a fallback here; `assetUrl`, `image` and
// `pieceCurrency` stay optional, so callers must check them before use.
PuzzleItemAsset::PuzzleItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix, const Arguments& customArgs)
    : InventoryItemAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _assetUrl(getFirst("assetUrl")),
      _pieces(AssetValues::texts(getPropertyList("piece"))),
      _image(getFirst("image")),
      _startCase(getFirst("startCase", "case_1").value_or("case_1")),
      _lockedPiece(getFirst("lockedPiece", "").value_or("")),
      _piecesPrice(getFirstInt("piecePrice")),
      _piecesCurrency(getFirst("pieceCurrency")) {}

PuzzlePieceItemAsset::PuzzlePieceItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                           const Location& locationPrefix, const Arguments& customArgs)
    : InventoryItemAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _target(getFirst("target")) {}

// Overwrites the price and currency the base read from the record, so price() and currency()
// return the new pair from then on. The asset is handed out by shared pointer, so every holder
// sees the change; the record itself is not rewritten.
void PuzzlePieceItemAsset::setPrice(int32_t price, const std::string& currency) {
    _price = price;
    _currency = currency;
}

// The result has one entry per stored record, in the same order. A record of another class would
// stay in its place as a null pointer.
std::vector<std::shared_ptr<AssetItemWithCount>> RequirementItemAssetList::getListAssetItemWithCount() const {
    std::vector<std::shared_ptr<AssetItemWithCount>> out;
    for (const auto& record : list()) out.push_back(std::dynamic_pointer_cast<AssetItemWithCount>(record));
    return out;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
CraftBlueprintItemAsset::CraftBlueprintItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                 const Location& locationPrefix, const Arguments& customArgs)
    : InventoryItemAsset(env, source, locationPrefix, customArgs),
      _requirements(std::make_shared<RequirementItemAssetList>(env, source, locationPrefix)),
      _requirementLocation(getFirst("requirementLocation", "").value_or("")),
      _craftTime(getFirstNum("craftTime", 0) * AssetValues::SECOND_MS),
      _resultItem(std::make_shared<AssetItemWithCount>(env, source.get("resultItem"))) {}

// Formats the value already held in milliseconds, not the seconds written in the record.
std::string CraftBlueprintItemAsset::durationConverted() const {
    return ClockText::format(_craftTime);
}

}  // namespace game
