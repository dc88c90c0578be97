#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"

namespace game {

class UIFilterAssetList;
class TextFormatAsset;
class UILibraryElementType;
class UILibraryLayerType;

// One element of a clip item: what it shows, where, in which frame and layer, and its
// custom properties. Every scalar is read once, when the record is made.
class UILibraryElementAsset : public AssetItem {
public:
    UILibraryElementAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                          const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& name() const override { return _name; }
    const UILibraryElementType& type() const { return *_type; }
    const std::string& libraryItem() const { return _libraryItem; }
    const std::string& frame() const { return _frame; }
    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    // Degrees.
    double rotation() const { return _rotation; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    const UILibraryLayerType& layerType() const { return *_layerType; }
    const std::string& parentLayer() const { return _parentLayer; }
    // Elements of exported packs carry no filters; none.
    const std::shared_ptr<UIFilterAssetList>& filters() const { return _filters; }

    // The value expanded through the scope's templates; none when absent.
    std::optional<std::string> property(const std::string& key) const;
    std::optional<std::string> rawProperty(const std::string& key) const;
    bool hasProperty(const std::string& key) const;
    // The names in order of appearance; a name given twice is listed twice.
    std::vector<std::string> propertyKeys() const { return _propertyKeys; }
    void enumProperty(const std::function<void(const std::string&, const std::string&)>& handler) const;

    void destroy() override;

private:
    struct Property {
        std::string raw;
        std::string rendered;
    };

    std::optional<std::string> _name;
    const UILibraryElementType* _type;
    std::string _libraryItem;
    std::string _frame;
    double _x, _y, _width, _height, _rotation, _scaleX, _scaleY;
    const UILibraryLayerType* _layerType;
    std::string _parentLayer;
    std::shared_ptr<UIFilterAssetList> _filters;
    std::vector<std::string> _propertyKeys;
    std::vector<std::pair<std::string, Property>> _properties;  // the last of a name wins
};

// An invisible rectangle marker ("bounds", "window_bounds").
class UILibraryElementShapeAsset : public UILibraryElementAsset {
public:
    using UILibraryElementAsset::UILibraryElementAsset;
};

// A text element: its line mode, its authored text and its format.
class UILibraryElementTextAsset : public UILibraryElementAsset {
public:
    // Fails when the element has no "textFormat" or the format no "fillColor".
    UILibraryElementTextAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                              const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& lineType() const { return _lineType; }
    const std::string& orientation() const { return _orientation; }
    const std::string& textString() const { return _textString; }
    const std::shared_ptr<TextFormatAsset>& textFormatAsset() const { return _textFormat; }
    // The rendered "source" property, or "".
    std::string localizationKey() const { return property("source").value_or(""); }

private:
    std::string _lineType;
    std::string _orientation;
    std::string _textString;
    std::shared_ptr<TextFormatAsset> _textFormat;
};

// The elements of one clip item in file order; names may repeat.
class UILibraryElementAssetList : public AssetStorage {
public:
    UILibraryElementAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& item);

    std::shared_ptr<UILibraryElementAsset> firstElement() const;
    // The first in file order with that name.
    std::shared_ptr<UILibraryElementAsset> getElement(const std::string& name) const;
    std::vector<std::shared_ptr<UILibraryElementAsset>> elements() const { return _elements; }

private:
    std::vector<std::shared_ptr<UILibraryElementAsset>> _elements;
};

}  // namespace game
