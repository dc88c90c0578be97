#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/utils/Enum.h"

namespace game {

class AssetEnvironment;
class UILibraryItemAsset;
class UILibraryElementAsset;

// The item types of a UI pack ("itemType"), each with the record class that reads it.
class UILibraryItemType final : public EnumOf<UILibraryItemType> {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using Maker = std::shared_ptr<UILibraryItemAsset> (*)(const std::shared_ptr<AssetEnvironment>&,
                                                          const Value&, const Location&);

    static const UILibraryItemType FOLDER;
    static const UILibraryItemType FONT;
    static const UILibraryItemType BMP_FONT;
    static const UILibraryItemType BITMAP;
    static const UILibraryItemType MOVIE_CLIP;

    Maker maker() const { return _maker; }

private:
    UILibraryItemType(std::string name, Maker make) : EnumOf(std::move(name)), _maker(make) {}
    Maker _maker;
};

// The element types of a clip item ("type"), each with its record class; only instances
// have children of their own.
class UILibraryElementType final : public EnumOf<UILibraryElementType> {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using Maker = std::shared_ptr<UILibraryElementAsset> (*)(const std::shared_ptr<AssetEnvironment>&,
                                                             const Value&, const Location&);

    static const UILibraryElementType INSTANCE;
    static const UILibraryElementType IMAGE;
    static const UILibraryElementType TEXT;
    static const UILibraryElementType SHAPE;

    Maker maker() const { return _maker; }
    bool hasChildren() const { return _hasChildren; }

private:
    UILibraryElementType(std::string name, Maker make, bool withChildren)
        : EnumOf(std::move(name)), _maker(make), _hasChildren(withChildren) {}
    Maker _maker;
    bool _hasChildren;
};

// The layer kinds of elements ("layerType").
class UILibraryLayerType final : public EnumOf<UILibraryLayerType> {
public:
    static const UILibraryLayerType NORMAL;
    static const UILibraryLayerType MASK;
    static const UILibraryLayerType MASKED;
    static const UILibraryLayerType GUIDE;

private:
    using EnumOf::EnumOf;
};

// The container of a pack's texture: "png" or "atf".
class TextureType final : public EnumOf<TextureType> {
public:
    static const TextureType ATF;
    static const TextureType PNG;

    // The archive member that holds a texture of this type: "out.png" or "out.atf".
    std::string memberName() const { return "out." + name(); }

private:
    using EnumOf::EnumOf;
};

// The filter kinds of a filter list ("name").
class UIFilterType final : public EnumOf<UIFilterType> {
public:
    static const UIFilterType GLOW_FILTER;

private:
    using EnumOf::EnumOf;
};

// The resolution a filter is drawn at.
class FilterQuality final : public EnumOf<FilterQuality> {
public:
    static const FilterQuality LOW;
    static const FilterQuality MEDIUM;
    static const FilterQuality HIGH;

    float resolution() const { return _resolution; }

private:
    FilterQuality(std::string name, float resolution) : EnumOf(std::move(name)), _resolution(resolution) {}
    float _resolution;
};

}  // namespace game
