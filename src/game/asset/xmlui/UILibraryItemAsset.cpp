/*
 * Builds the typed records of a pack's library from its parsed description. The library storage
 * picks a maker by each entry's "itemType"; the record then reads its common fields in the base
 * constructor and its own fields after that. A clip record goes one level deeper and builds its
 * element list from the same source. Lookups by name go through the storage, while a typed copy of
 * the list serves walks over the items.
 */
#include "game/asset/xmlui/UILibraryItemAsset.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryTypes.h"

namespace game {

using platform::core::Value;

namespace {

// A grid side may be written as text or as a number; text is parsed explicitly.
double gridNumber(const Value& grid, std::string_view key) {
    const Value v = grid.get(key);
    return v.isText() ? Value::textToNumber(v.asText()) : v.toNumber();
}

std::optional<platform::display::Rect> readGrid(const Value& source) {
    Value grid = source.get("scalingGrid");
    // An empty list becomes a null value, which the next check turns into "no grid", just like a
    // missing key.
    if (grid.isList()) grid = grid.size() ? grid.at(grid.size() - 1) : Value();
    if (!grid.isObject()) return std::nullopt;
    // The sides are edges, not sizes: left 10, top 5, right 90, bottom 45 give x 10, y 5, width
    // 80, height 40. The subtraction is done in double before narrowing to float.
    const double left = gridNumber(grid, "left"), top = gridNumber(grid, "top");
    return platform::display::Rect{static_cast<float>(left), static_cast<float>(top),
                                   static_cast<float>(gridNumber(grid, "right") - left),
                                   static_cast<float>(gridNumber(grid, "bottom") - top)};
}

}  // namespace

// The grid is read from the base class's copy, since the `source` parameter has been moved into it
// by then.
UILibraryItemAsset::UILibraryItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _libraryName(getFirst("libraryName")),
      _itemType(&UILibraryItemType::parse(getFirst("itemType").value_or(""))),
      _scalingGrid(readGrid(this->source())) {}

void UILibraryItemAsset::destroy() {
    // From here on the item reports no scaling grid.
    _scalingGrid.reset();
    AssetItem::destroy();
}

UILibraryItemBitmapAsset::UILibraryItemBitmapAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                   const Location& locationPrefix,
                                                   const Arguments& customArgs)
    : UILibraryItemAsset(std::move(env), std::move(source), locationPrefix, customArgs) {
    const std::string index = getFirst("bitmapIndex").value_or("");
    // Cuts at the last dot, so "a.b.png" gives "a.b"; an index without a dot gives an empty name.
    const auto dot = index.rfind('.');
    _bitmapIndex = dot == std::string::npos ? std::string() : index.substr(0, dot);
}

UILibraryItemBitmapFontAsset::UILibraryItemBitmapFontAsset(std::shared_ptr<AssetEnvironment> env,
                                                           Value source, const Location& locationPrefix,
                                                           const Arguments& customArgs)
    : UILibraryItemAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _bitmapIndex(getFirst("bitmapIndex").value_or("")),
      _fontName(getFirst("fontName").value_or("")),
      _xmlName(getFirst("fontXML").value_or("")) {}

// The elements are built together with the item, not on first use, and take the whole item
// description because the list itself looks up "element" in it.
UILibraryItemClipAsset::UILibraryItemClipAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const Arguments& customArgs)
    : UILibraryItemAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _elements(std::make_shared<UILibraryElementAssetList>(this->env(), this->source())) {}

UILibraryAsset::UILibraryAsset(const std::shared_ptr<AssetEnvironment>& env, const Value& data)
    : AssetStorage(env, data, "libraryItem",
                   [](const std::shared_ptr<AssetEnvironment>& scope, const Value& entry, const Location& at,
                      const Arguments&) -> Record {
                       // A missing type is parsed as "", the same way the record's own constructor
                       // reads it.
                       const Value type = entry.get("itemType");
                       return UILibraryItemType::parse(type.isNullish() ? "" : type.toText())
                           .maker()(scope, entry, at);
                   }) {
    // The unchecked cast holds as long as every item type's maker returns a UILibraryItemAsset or
    // a class derived from it.
    for (const auto& record : list()) _items.push_back(std::static_pointer_cast<UILibraryItemAsset>(record));
}

std::shared_ptr<UILibraryItemAsset> UILibraryAsset::getLibraryItem(const std::string& name) const {
    // A null result of the lookup stays null through the cast, so callers must check before use.
    return std::static_pointer_cast<UILibraryItemAsset>(get(name));
}

}  // namespace game
