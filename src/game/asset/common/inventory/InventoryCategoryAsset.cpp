/*
 * Reads a category and resolves its item names through the given lookup, which is used only during
 * construction.
 */
#include "game/asset/common/inventory/InventoryCategoryAsset.h"

namespace game {

// `env` is copied rather than moved because the body needs it for bare items.
InventoryCategoryAsset::InventoryCategoryAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const ItemLookup& findItem)
    : AssetItem(env, std::move(source), locationPrefix),
      _displayName(getFirst("displayName")),
      _imgSource(getFirst("image", "app:/common/decor/family_bed.png").value_or("")) {
    for (const Value& text : getPropertyList("item")) {
        // A nullish entry is looked up under an empty name.
        const std::string name = text.isNullish() ? std::string() : text.toText();
        auto found = findItem(name);
        if (!found) {
            // An unknown name still takes its place, so `_items` matches the entries one to one:
            // three names with one unknown give three items.
            Value bare = Value::object();
            bare.set("name", name);
            found = std::make_shared<InventoryItemAsset>(env, bare);
        }
        _items.push_back(std::move(found));
    }
}

}  // namespace game
