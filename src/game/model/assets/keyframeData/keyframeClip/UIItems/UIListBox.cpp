/*
 * Builds a scrolling list over a clip from the properties of its element and feeds it from a
 * collection. The constructor reads bounds, list type, gap and layout, then wraps the clip and
 * puts the configured list into the wrapper. Item views are made later, when the list calls
 * makeRenderer, which needs the createListItem callback. _renderers shares ownership of the views
 * made, so getItemView can search them and destroy can dispose them.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIListBox.h"

#include <optional>

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeViewParts.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/ListType.h"
#include "game/model/collections/ItemsCollection.h"
#include "platform/controls/List.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

namespace pc = platform::controls;
using platform::core::Value;
using platform::display::DisplayObject;

namespace {

std::optional<Value> propertyOf(const KeyframeElement& element, const std::string& key) {
    // The map is held in a local, so the iterator stays valid until the value has been copied out.
    const auto properties = element.properties();
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    return found->second;
}

}  // namespace

UIListBox::UIListBox(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                     std::shared_ptr<KeyframeElement> element, const KeyframeViewParts& parts)
    : _clip(std::move(clip)) {
    const auto item = element ? element->libraryItem() : nullptr;
    const auto shape = item ? item->getRectShape("listbox_bounds") : nullptr;
    if (!shape)
        throw platform::core::Error("UIListBox " + _clip->name() +
                                    ": no rectangle shape \"listbox_bounds\" in its element");
    _bounds = shape->rectangle();
    // A shape was found, so element cannot be null from here on and may be dereferenced.
    const auto kind = propertyOf(*element, "list_type");
    _listType = &ListType::parse(kind ? kind->toText() : "");
    // Cut to a whole number; not-a-number is 0.
    if (const auto gap = propertyOf(*element, "listbox_layout_gap")) _gap = gap->toInt32();
    // Comes after the gap, because the layout is built with it; without the gap property _gap is
    // still 0.
    const auto layoutKind = propertyOf(*element, "listbox_layout_type");
    auto layout = parts.createLayout(layoutKind ? layoutKind->toText() : "", _gap);

    _wrapper = CompositionSprite::create(_clip);
    _list = _listType->getList();
    _list->setLayout(std::move(layout));
    // _createListItem is looked up at each call, not now, so it may be set after construction but
    // must be there before the list makes its first view. The lambda holds a bare this, so the
    // list must not ask for views once the list box is gone.
    _list->setItemRendererFactory([this] { return makeRenderer(); });
    _list->setElasticSnapDuration(1);
    _list->setHorizontalScrollPolicy(pc::ScrollPolicy::Auto);
    _list->setVerticalScrollPolicy(pc::ScrollPolicy::Off);
    _list->setElasticity(0);
    // The wrapper carries the offset of the bounds, so the list inside it is given only a size.
    _wrapper->setPosition(_bounds.x, _bounds.y);
    _list->setSize(_bounds.width, _bounds.height);
    _wrapper->addChild(_list);
}

void UIListBox::declareUIMembers(UIMemberTable& table) const {
    table.uiCallback("createListItem", &UIListBox::setCreateListItem);
}

const KeyframeClipItemType& UIListBox::uiType() const {
    return KeyframeClipItemType::LISTBOX;
}

std::shared_ptr<DisplayObject> UIListBox::makeRenderer() {
    if (!_createListItem)
        throw platform::core::Error("UIListBox " + uiName() + ": no createListItem to make an item view");
    // The callback has to return a view and not null, since destroy calls dispose on each entry
    // kept here.
    auto renderer = _createListItem();
    _renderers.push_back(renderer);
    return renderer;
}

void UIListBox::setCollection(std::shared_ptr<ItemsCollection> collection) {
    if (collection == _collection) return;
    // The old collection is released before the list gets its new provider; a null collection
    // leaves the list with a null provider.
    if (_collection) _collection->remove();
    _collection = std::move(collection);
    if (_list) _list->setDataProvider(_collection ? _collection->collection() : nullptr);
}

// Searches in the order the views were made and returns the first match. A view with a negative
// index is passed over even if its data still equals the item. The pointer stays owned by
// _renderers, so it must not be kept past destroy.
DisplayObject* UIListBox::getItemView(const pc::ListItem& item) const {
    for (const auto& view : _renderers)
        if (const auto* renderer = dynamic_cast<const pc::IListItemRenderer*>(view.get());
            renderer && renderer->index() >= 0 && renderer->data() == item)
            return view.get();
    return nullptr;
}

std::string UIListBox::uiName() const {
    return _clip ? _clip->name() : std::string();
}

DisplayObject* UIListBox::displayObject() const {
    return _clip.get();
}

void UIListBox::destroy() {
    if (_clip) _clip->dispose();
    if (_list) _list->dispose();
    // The views are disposed from _renderers and not through the list, which covers those the list
    // does not show at the moment.
    for (const auto& renderer : _renderers) renderer->dispose();
    _renderers.clear();
    _createListItem = nullptr;
    _collection.reset();
    _bounds = {};
}

}  // namespace game::keyframeData
