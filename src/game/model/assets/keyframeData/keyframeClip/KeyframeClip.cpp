/*
 * Walks a movie and its description side by side and builds the lookup tables of the clip. For
 * each description child the walk picks a kind, descends into the child's own container, and only
 * then asks the factory for an item, which is stored by name, in creation order, and by address.
 * The getters read those tables, so they find nothing of the movie before register_ has run. Items
 * added later by registerUIItem join the item tables but get no description element.
 */
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"

#include <algorithm>

#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/RootKeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

const KeyframeClipItemType& kindOfKeyframeChild(const KeyframeElement& element) {
    const auto properties = element.properties();
    const auto uiType = properties.find("ui_type");
    if (uiType != properties.end() && uiType->second.isText()) {
        // A text that parses to no known kind is not an error: the child is then judged by its
        // type and scaling grid below. A known one wins over both, so a text child can be turned
        // into another kind or into none.
        if (const auto* kind = KeyframeClipItemType::parse(uiType->second.toText(), nullptr)) return *kind;
    }
    if (element.type() == "text") return KeyframeClipItemType::TEXT;
    const auto item = element.libraryItem();
    if (item && item->scaleGrid()) return KeyframeClipItemType::SCALE_GRID;
    return KeyframeClipItemType::EMPTY;
}

KeyframeClip::KeyframeClip(std::shared_ptr<KeyframeXMLLibrary> library, std::string className,
                           std::shared_ptr<DisplayObject> movie)
    : _library(std::move(library)), _className(std::move(className)), _movie(std::move(movie)) {}

void KeyframeClip::register_() {
    if (!_movie) return;
    // Checked after the movie, so a clip without a movie needs no factory.
    if (!itemsFactory) throw platform::core::Error("KeyframeClip " + _className + ": no item factory");
    const auto rootItem = _library ? _library->getLibraryItemByClass(_className) : nullptr;
    if (!rootItem) {
        platform::core::Log::warning("KeyframeClip: the description has no library item of the class " +
                                     _className + "; the clip has no items");
        return;
    }
    // Set before the walk, because mapElement prints the root's library name when it reports a
    // clash.
    _rootElement = std::make_shared<RootKeyframeElement>(rootItem);
    walk(asDisplayObjectContainer(), _rootElement);
}

void KeyframeClip::walk(DisplayObjectContainer* container, const std::shared_ptr<KeyframeElement>& element) {
    // An element without a container ends its branch here: it is not mapped and its description
    // children are not visited, though the caller still asks the factory for the element's own
    // item.
    if (!container) return;
    mapElement(container, "display object " + container->name(), element);
    const auto item = element->libraryItem();
    if (!item) return;
    int position = 0;
    for (const auto& child : item->childs()) {
        const KeyframeClipItemType& kind = kindOfKeyframeChild(*child);
        DisplayObject* display = container->getChildByName(child->name().value_or(""));
        // The child's subtree goes first, so its inner items exist and its container is mapped to
        // its element by the time the factory runs; the factory looks that mapping up for images.
        // Two siblings whose name leads to the same container make the second mapping throw.
        walk(display ? display->asContainer() : nullptr, child);
        if (auto made = itemsFactory->createItem(*this, kind, child, *container, position))
            addItem(made, child);
        // Counts every description child, also those that yield no item, since the factory takes
        // it as the place in the library item's list.
        ++position;
    }
}

// Names from all depths share one table, and a later item replaces an earlier one there. If an
// inner "title" is made before an outer "title", getUIItem gives the outer one, while getUIList
// gives both, inner first.
void KeyframeClip::addItem(const std::shared_ptr<UIItem>& item,
                           const std::shared_ptr<KeyframeElement>& element) {
    const std::string name = item->name();
    _uiItems[name] = item;
    _uiItemsList.push_back(item);
    mapElement(item.get(), "item " + name, element);
    _nameElements[name] = element;
    // The walk may already have mapped this object to the same element, which mapElement accepts.
    if (DisplayObject* object = item->displayObject()) mapElement(object, "display object " + name, element);
}

void KeyframeClip::mapElement(const void* key, const std::string& printed,
                              const std::shared_ptr<KeyframeElement>& element) {
    // emplace leaves an existing entry untouched, so the comparison below sees the element mapped
    // first.
    const auto [at, added] = _objectElements.emplace(key, element);
    if (added || at->second == element) return;
    platform::core::Log::warning(printed + " " +
                                 (_rootElement ? _rootElement->libraryName() : std::string()) + " => " +
                                 element->libraryName());
    throw platform::core::Error("Mapped elements must not be changed!");
}

std::shared_ptr<UIItem> KeyframeClip::getUIItem(const std::string& name) const {
    const auto found = _uiItems.find(name);
    return found == _uiItems.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<UIItem>> KeyframeClip::getUIList(const std::string& name) const {
    std::vector<std::shared_ptr<UIItem>> named;
    // Compares the item's own name, not the key it was registered under.
    std::copy_if(_uiItemsList.begin(), _uiItemsList.end(), std::back_inserter(named),
                 [&name](const auto& item) { return item->name() == name; });
    return named;
}

std::vector<std::shared_ptr<UIItem>> KeyframeClip::uiList() const {
    std::vector<std::shared_ptr<UIItem>> items;
    items.reserve(_uiItems.size());
    // Goes in name order, not creation order, and leaves out items whose name a later one has
    // taken over.
    for (const auto& [name, item] : _uiItems) items.push_back(item);
    return items;
}

void KeyframeClip::registerUIItem(const std::shared_ptr<UIItem>& item,
                                  const std::optional<std::string>& name) {
    // The item's own name is read even when a name is given, so the item must not be null.
    const std::string key = name.value_or(item->name());
    if (_uiItems.count(key))
        throw platform::core::Error(Formatter::format("UIItem %s already register", key));
    _uiItems[key] = item;
    _uiItemsList.push_back(item);
}

std::shared_ptr<KeyframeElement> KeyframeClip::getElement(const DisplayObject* object) const {
    const auto found = _objectElements.find(object);
    return found == _objectElements.end() ? nullptr : found->second;
}

std::shared_ptr<KeyframeElement> KeyframeClip::getElement(const UIItem* item) const {
    const auto found = _objectElements.find(item);
    return found == _objectElements.end() ? nullptr : found->second;
}

std::shared_ptr<KeyframeElement> KeyframeClip::getElement(const std::string& name) const {
    const auto found = _nameElements.find(name);
    return found == _nameElements.end() ? nullptr : found->second;
}

DisplayObjectContainer* KeyframeClip::asDisplayObjectContainer() const {
    // When this is null, walk returns at once and register_ makes no items.
    return _movie ? _movie->asContainer() : nullptr;
}

}  // namespace game
