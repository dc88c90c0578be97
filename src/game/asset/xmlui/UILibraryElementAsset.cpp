/*
 * Turns the parsed description of a clip's elements into records that are read once and then only
 * queried. The list class picks a record class from the entry's "type", and that record's
 * constructor reads geometry, layer and custom properties from the source held by the base class.
 * Property values are expanded during construction, so later lookups return stored strings and do
 * not go back to the templates. Text elements add their authored text and a mandatory format on
 * top of the common part.
 */
#include "game/asset/xmlui/UILibraryElementAsset.h"

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/xmlui/TextFormatAsset.h"
#include "game/asset/xmlui/UIFilterAsset.h"
#include "game/asset/xmlui/UILibraryTypes.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

namespace {

// A null value gives "", so a missing key and an empty one look the same to the callers; numbers
// and other kinds go through their text form.
std::string text(const Value& value) {
    return value.isNullish() ? std::string() : value.isText() ? value.asText() : value.toText();
}

}  // namespace

// The scales default to 1 and the other numbers to 0, so an element without a scale keeps its size
// instead of collapsing to nothing.
UILibraryElementAsset::UILibraryElementAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                             const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _name(getFirst("name")),
      _type(&UILibraryElementType::parse(getFirst("type").value_or(""))),
      _libraryItem(getFirst("libraryItem").value_or("")),
      _frame(getFirst("frame", Value("")).value_or("")),
      _x(getFirstNum("x", 0)),
      _y(getFirstNum("y", 0)),
      _width(getFirstNum("width", 0)),
      _height(getFirstNum("height", 0)),
      _rotation(getFirstNum("rotation", 0)),
      _scaleX(getFirstNum("scaleX", 1)),
      _scaleY(getFirstNum("scaleY", 1)),
      _layerType(&UILibraryLayerType::parse(getFirst("layerType", Value("normal")).value_or("normal"))),
      _parentLayer(getFirst("parentLayer").value_or("")) {
    // Read through the base class, because the `source` parameter has already been moved from. A
    // single property may come as a bare object rather than a list; a missing one reaches `add` as
    // a non-object and is skipped.
    const Value properties = this->source().get("property");
    const auto add = [this](const Value& entry) {
        if (!entry.isObject()) return;
        const std::string key = text(entry.get("name"));
        Property value{text(entry.get("value")), {}};
        // Only a value with a '{' goes through the environment's text templates; any other is its
        // own rendered form.
        value.rendered = value.raw.find('{') == std::string::npos
                             ? value.raw
                             : this->env()->getTextItem(value.raw)->render();
        // The key is listed before the search for a duplicate, so a repeat is listed again while
        // its value replaces the stored one in place. Entries a=1, b=2, a=3 give the keys a, b, a
        // and the values a=3, b=2.
        _propertyKeys.push_back(key);
        for (auto& [name, stored] : _properties)
            if (name == key) {
                stored = std::move(value);
                return;
            }
        _properties.emplace_back(key, std::move(value));
    };
    if (properties.isList()) {
        for (const Value& entry : properties.asList()) add(entry);
    } else {
        add(properties);
    }
}

std::optional<std::string> UILibraryElementAsset::property(const std::string& key) const {
    for (const auto& [name, value] : _properties)
        if (name == key) return value.rendered;
    return std::nullopt;
}

std::optional<std::string> UILibraryElementAsset::rawProperty(const std::string& key) const {
    for (const auto& [name, value] : _properties)
        if (name == key) return value.raw;
    return std::nullopt;
}

bool UILibraryElementAsset::hasProperty(const std::string& key) const {
    for (const auto& [name, value] : _properties)
        if (name == key) return true;
    return false;
}

void UILibraryElementAsset::enumProperty(
    const std::function<void(const std::string&, const std::string&)>& handler) const {
    // The dereference relies on `add` storing a value for every key it lists. A repeated name
    // reaches the handler once per appearance, each time with its last value.
    for (const std::string& key : _propertyKeys) handler(key, *property(key));
}

void UILibraryElementAsset::destroy() {
    if (_filters) _filters->destroy();
    _filters.reset();
    AssetItem::destroy();
}

UILibraryElementTextAsset::UILibraryElementTextAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                     const Location& locationPrefix,
                                                     const Arguments& customArgs)
    : UILibraryElementAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _lineType(getFirst("lineType").value_or("")),
      _orientation(getFirst("orientation").value_or("")) {
    // The exporter writes an empty text as an empty object.
    const Value authored = this->source().get("textString");
    // For an empty object `_textString` keeps its default "", so the object is not converted to
    // text.
    if (!(authored.isObject() && authored.size() == 0)) _textString = getFirst("textString").value_or("");
    const Value format = this->source().get("textFormat");
    if (!format.isObject())
        throw platform::core::Error("The text element " + name().value_or("") + " has no textFormat");
    _textFormat = std::make_shared<TextFormatAsset>(this->env(), format);
}

UILibraryElementAssetList::UILibraryElementAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                                     const Value& item)
    : AssetStorage(
          env, item, "element",
          [](const std::shared_ptr<AssetEnvironment>& scope, const Value& entry, const Location& at,
             const Arguments&) -> Record {
              // The type must be parsed before the record exists, as it supplies the maker that
              // decides the class.
              return UILibraryElementType::parse(text(entry.get("type"))).maker()(scope, entry, at);
          },
          {}, nullptr, Value(), false) {
    // The cast is unchecked: every maker of an element type has to return a UILibraryElementAsset
    // or a class derived from it.
    for (const auto& record : list())
        _elements.push_back(std::static_pointer_cast<UILibraryElementAsset>(record));
}

std::shared_ptr<UILibraryElementAsset> UILibraryElementAssetList::firstElement() const {
    return _elements.empty() ? nullptr : _elements.front();
}

std::shared_ptr<UILibraryElementAsset> UILibraryElementAssetList::getElement(const std::string& name) const {
    // An element without a name never matches, not even a search for "".
    for (const auto& element : _elements)
        if (element->name() == name) return element;
    return nullptr;
}

}  // namespace game
