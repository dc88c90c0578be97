/*
 * Reads the fields common to all items from a configuration record once, at construction, with a
 * fallback for each scalar one. Names and descriptions are not stored: they are looked up as
 * localized text, by item id, on each call.
 */
#include "game/asset/common/inventory/InventoryItemAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

// `env` and `source` are moved into the base, so the members read through its getters and must not
// touch the parameters. A record with none of these keys gives price 0, currency "none", unlock
// level 1, limit 1 and use "manual".
InventoryItemAsset::InventoryItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _price(getFirstInt("price", 0)),
      _currency(getFirst("currency", "none").value_or("none")),
      _type(getFirst("type", "none").value_or("none")),
      _unlockLevel(getFirstInt("unlockLevel", 1)),
      _imgSource(getFirst("image", "").value_or("")),
      _useType(&ItemUseType::parse(getFirst("use", "manual").value_or(""))),
      _limit(getFirstInt("limit", 1)),
      _buffs(AssetValues::texts(getPropertyList("buff"))),
      _locked(getFirstBool("locked", false)),
      _spendItemOnUse(getFirstBool("spendItemOnUse", true)),
      _hideInDrop(getFirstBool("hideInDrop", false)),
      _timer(getFirstNum("timer", 0)),
      _canBeFind(getFirstBool("canBeFind", true)) {}

// Id "lamp" asks for the text "items/lamp/name"; without an id the key is "items//name". Search
// goes through here too, so it matches the localized name, not the id.
std::string InventoryItemAsset::displayName() const {
    return AssetValues::localized("items/" + id().value_or("") + "/name");
}

std::string InventoryItemAsset::description() const {
    return AssetValues::localized("items/" + id().value_or("") + "/description");
}

}  // namespace game
