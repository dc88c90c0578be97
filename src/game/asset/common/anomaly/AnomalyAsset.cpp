/*
 * Reads anomaly records, chooses the class built for each entry and filters the finished list by
 * game mode. maker() gives the storage a factory that builds the plain kind itself and leaves the
 * other types to AnomalyStack.
 */
#include "game/asset/common/anomaly/AnomalyAsset.h"

#include <algorithm>

#include "game/asset/common/AssetValues.h"
#include "game/model/room/AnomalyStack.h"

namespace game {

// `env` is copied into the base rather than moved because the drop list in the last initialiser
// needs it again; that list reads the same source under its own key.
AnomalyAsset::AnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                           const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(env, source, locationPrefix, customArgs),
      _type(getFirst("type")),
      _itemForRemove(AssetValues::texts(getPropertyList("itemForRemove"))),
      _itemForAdd(AssetValues::texts(getPropertyList("itemForAdd"))),
      _availableForGameMod(AssetValues::texts(getPropertyList("availableForGameMod"))),
      _imageUrl(getFirst("imageUrl", "").value_or("")),
      _dropItem(std::make_shared<DropAssetList>(env, source)) {}

AssetStorage::Maker AnomalyAssetList::maker() {
    return [](const std::shared_ptr<AssetEnvironment>& env, const Value& entry, const Location& prefix,
              const Arguments& args) -> Record {
        // The type is taken from the raw entry, since the record that could read it does not exist
        // until the kind is chosen.
        const Value type = entry.get("type");
        if (type.isText() && type.asText().empty())
            return std::make_shared<AnomalyAsset>(env, entry, prefix, args);
        // A missing type fails like an unknown one, with the enumeration's message.
        return AnomalyStack::parse(type.toText()).anomalyAsset(env, entry, prefix, args);
    };
}

std::vector<std::shared_ptr<AnomalyAsset>> AnomalyAssetList::getAvailableAnomalyList(
    const std::string& modeName) const {
    std::vector<std::shared_ptr<AnomalyAsset>> available;
    for (size_t i = 0; i < size(); ++i) {
        auto record = getAssetAt(i);
        if (!record) continue;
        const auto& modes = record->availableForGameMod();
        // Names must match exactly, so a record that lists no modes is available in none.
        if (std::find(modes.begin(), modes.end(), modeName) != modes.end())
            available.push_back(std::move(record));
    }
    return available;
}

}  // namespace game
