#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"
#include "platform/display/Geometry.h"

namespace game {

class UILibraryElementAssetList;
class UILibraryItemType;

// One item of a UI pack's library, found by its libraryName.
class UILibraryItemAsset : public AssetItem {
public:
    UILibraryItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& name() const override { return _libraryName; }
    const std::optional<std::string>& libraryName() const { return _libraryName; }
    const UILibraryItemType& itemType() const { return *_itemType; }
    bool hasScalingGrid() const { return _scalingGrid.has_value(); }
    // A copy: x = left, y = top, width = right - left, height = bottom - top; of a list of
    // grids the last counts.
    std::optional<platform::display::Rect> scalingGridRect() const { return _scalingGrid; }

    void destroy() override;

private:
    std::optional<std::string> _libraryName;
    const UILibraryItemType* _itemType;
    std::optional<platform::display::Rect> _scalingGrid;
};

class UILibraryItemFolderAsset : public UILibraryItemAsset {
public:
    using UILibraryItemAsset::UILibraryItemAsset;
};

// A picture: the atlas sub-texture named by its bitmap index without the extension
// ("0.png" names "0").
class UILibraryItemBitmapAsset : public UILibraryItemAsset {
public:
    UILibraryItemBitmapAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& bitmapIndex() const { return _bitmapIndex; }

private:
    std::string _bitmapIndex;
};

// A bitmap font: its sub-texture (the bitmap index whole), the name it is registered
// under and the archive member with its description.
class UILibraryItemBitmapFontAsset : public UILibraryItemAsset {
public:
    UILibraryItemBitmapFontAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& bitmapIndex() const { return _bitmapIndex; }
    const std::string& fontName() const { return _fontName; }
    const std::string& xmlName() const { return _xmlName; }

private:
    std::string _bitmapIndex;
    std::string _fontName;
    std::string _xmlName;
};

// A clip: its elements, the top-most first.
class UILibraryItemClipAsset : public UILibraryItemAsset {
public:
    UILibraryItemClipAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::shared_ptr<UILibraryElementAssetList>& elements() const { return _elements; }

private:
    std::shared_ptr<UILibraryElementAssetList> _elements;
};

// The records of a pack's "library.json": its items in file order. A repeated libraryName
// or an unknown "itemType" fails the whole reading.
class UILibraryAsset : public AssetStorage {
public:
    UILibraryAsset(const std::shared_ptr<AssetEnvironment>& env, const Value& data);

    std::shared_ptr<UILibraryItemAsset> getLibraryItem(const std::string& name) const;
    std::vector<std::shared_ptr<UILibraryItemAsset>> items() const { return _items; }

private:
    std::vector<std::shared_ptr<UILibraryItemAsset>> _items;
};

}  // namespace game
