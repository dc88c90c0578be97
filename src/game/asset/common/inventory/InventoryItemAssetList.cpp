/*
 * Chooses the class that is built for each item record. The list's constructor hands the factory
 * to the storage base, and the factory looks at the raw entry before any asset exists, since the
 * class has to be known first.
 */
#include "game/asset/common/inventory/InventoryItemAssetList.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/PowerUPAsset.h"

namespace game {

namespace {

// Text is returned as it stands, a missing or null member as an empty string, and any other value
// in its text form.
std::string plainMember(const platform::core::Value& entry, std::string_view name) {
    const auto member = entry.get(name);
    if (member.isText()) return member.asText();
    return member.isNullish() ? std::string() : member.toText();
}

}  // namespace

// Static, because it is called while the base is still being constructed.
AssetStorage::Maker InventoryItemAssetList::maker() {
    return [](const std::shared_ptr<AssetEnvironment>& env, const Value& entry, const Location& prefix,
              const Arguments& args) -> Record {
        // A `type` that is missing or not text becomes an empty string, which matches no branch
        // and ends as a plain item.
        const std::string type = entry.get("type").isText() ? entry.get("type").asText() : std::string();
        if (type == "pack") return std::make_shared<PackItemAsset>(env, entry, prefix, args);
        if (type == "chest") return std::make_shared<ChestItemAsset>(env, entry, prefix, args);
        if (type == "puzzle") return std::make_shared<PuzzleItemAsset>(env, entry, prefix, args);
        if (type == "puzzle_piece") return std::make_shared<PuzzlePieceItemAsset>(env, entry, prefix, args);
        if (type == "research") return std::make_shared<ResearchItemAsset>(env, entry, prefix, args);
        if (type == "blueprint") return std::make_shared<CraftBlueprintItemAsset>(env, entry, prefix, args);
        // Two steps: the record's `name` is parsed to a power-up kind, then the factory of that
        // kind builds the asset from the same arguments. The comparison is exact, so "powerup"
        // would give a plain item.
        if (type == "powerUP")
            return PowerUPType::parse(plainMember(entry, "name")).assetClass()(env, entry, prefix, args);
        return std::make_shared<InventoryItemAsset>(env, entry, prefix, args);
    };
}

}  // namespace game
