#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/IItem.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"

namespace game {

// An item of type "pack".
class PackItemAsset : public InventoryItemAsset {
public:
    using InventoryItemAsset::InventoryItemAsset;
};

// An item of type "research".
class ResearchItemAsset : public InventoryItemAsset {
public:
    using InventoryItemAsset::InventoryItemAsset;
};

// A chest: opening it rolls its drop list.
class ChestItemAsset : public InventoryItemAsset {
public:
    ChestItemAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    const std::shared_ptr<DropAssetList>& dropAssetList() const { return _dropAssetList; }
    // A dropped guaranteed chest is given again until the inventory has grown.
    bool isGuaranteed() const { return _isGuaranteed; }

private:
    std::shared_ptr<DropAssetList> _dropAssetList;
    bool _isGuaranteed;
};

// A jigsaw puzzle whose pieces are items.
class PuzzleItemAsset : public InventoryItemAsset {
public:
    PuzzleItemAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value());

    const std::optional<std::string>& assetUrl() const { return _assetUrl; }
    const std::vector<std::string>& pieces() const { return _pieces; }
    size_t maxPieces() const { return _pieces.size(); }
    const std::optional<std::string>& image() const { return _image; }
    // The case under which the puzzle's progress is kept.
    const std::string& startCase() const { return _startCase; }
    // The piece that is never sold.
    const std::string& locked_piece() const { return _lockedPiece; }
    int32_t piecesPrice() const { return _piecesPrice; }
    const std::optional<std::string>& piecesCurrency() const { return _piecesCurrency; }

private:
    std::optional<std::string> _assetUrl;
    std::vector<std::string> _pieces;
    std::optional<std::string> _image;
    std::string _startCase;
    std::string _lockedPiece;
    int32_t _piecesPrice;
    std::optional<std::string> _piecesCurrency;
};

// One piece of a puzzle; its price is set at run time from the puzzle's.
class PuzzlePieceItemAsset : public InventoryItemAsset {
public:
    PuzzlePieceItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                         const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& target() const { return _target; }
    void setPrice(int32_t price, const std::string& currency);

private:
    std::optional<std::string> _target;
};

// What a timed item needs of its configuration record: its duration and its id.
class ITimeWallItemAsset : public virtual IItem {
public:
    // Milliseconds.
    virtual double duration() const = 0;
};

// The ingredients of a blueprint, under `requiredItem`.
class RequirementItemAssetList : public AssetStorage {
public:
    RequirementItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                             const Location& locationPrefix = {})
        : AssetStorage(env, source, "requiredItem", kind<AssetItemWithCount>(), locationPrefix) {}

    std::vector<std::shared_ptr<AssetItemWithCount>> getListAssetItemWithCount() const;
};

// A laboratory research recipe.
class CraftBlueprintItemAsset : public InventoryItemAsset, public ITimeWallItemAsset {
public:
    CraftBlueprintItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                            const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::shared_ptr<RequirementItemAssetList>& requirementItemAssetList() const {
        return _requirements;
    }
    const std::string& requirementLocation() const { return _requirementLocation; }
    // Research time in milliseconds.
    double craftTime() const { return _craftTime; }
    double duration() const override { return _craftTime; }
    // The research time as a clock text (ClockText).
    std::string durationConverted() const;
    const std::shared_ptr<AssetItemWithCount>& resultItem() const { return _resultItem; }

private:
    std::shared_ptr<RequirementItemAssetList> _requirements;
    std::string _requirementLocation;
    double _craftTime;
    std::shared_ptr<AssetItemWithCount> _resultItem;
};

}  // namespace game
