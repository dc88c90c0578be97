/*
 * Builds a list control from the element's properties and feeds it views and data. init fixes the
 * size, creates the list and sets its layout, then leaves a factory that calls makeItemView
 * whenever the list wants a view. Each view made is recorded in _rendererList, which getItemView
 * searches and destroy uses to dispose them.
 */
#include "game/asset/uiElements/UIListBox.h"

#include <charconv>

#include "game/asset/uiElements/LayoutType.h"
#include "game/asset/uiElements/ListType.h"
#include "game/asset/xmlui/UIElementInfo.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/collections/ItemsCollection.h"
#include "platform/core/Error.h"

namespace game {

namespace pc = platform::controls;
using platform::display::DisplayObject;

namespace {

// The whole number the text starts with; 0 when it starts with none.
int leadingInt(const std::optional<std::string>& text) {
    int value = 0;
    // Parsing stops at the first character that is no digit: "12px" gives 12 and "-3" gives -3.
    // Leading spaces or a plus sign are not skipped, so " 5" gives 0, as does a number too large
    // for int.
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

}  // namespace

void UIListBox::declareUIPostConstruct(UIPostConstructTable& table) const {
    table.postConstruct("init", &UIListBox::init);
}

void UIListBox::declareUIMembers(UIMemberTable& table) const {
    UIItemSprite::declareUIMembers(table);
    table.uiCallback("createListItem", &UIListBox::setCreateListItem);
}

void UIListBox::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    const auto* bounds = dynamic_cast<const UIShape*>(getChildByName("listbox_bounds"));
    // The shape is the only source of the list's size, so init stops before any list exists.
    if (!bounds) throw platform::core::Error("UIListBox " + name() + ": the shape listbox_bounds is missing");
    _rectangle = bounds->rectangle();
    _listType = &ListType::parse(element->property("list_type").value_or(""));
    _list = createList();
    _gap = leadingInt(element->property("listbox_layout_gap"));
    // HORIZONTAL is handed to parse as the fallback, so the result can be dereferenced for an
    // element that names no layout.
    const auto& layoutType =
        *LayoutType::parse(element->property("listbox_layout_type").value_or(""), &LayoutType::HORIZONTAL);
    _list->setLayout(layoutType.createLayout(_gap, element->property("listbox_horizontal_align"),
                                             element->property("listbox_vertical_align")));
    // The function is looked up only when a view is wanted, so setCreateListItem may be called
    // after init, as long as it comes before the first entry is shown.
    _list->setItemRendererFactory([this] { return makeItemView(); });
    _list->setElasticSnapDuration(0);
    _list->setHorizontalScrollPolicy(pc::ScrollPolicy::Auto);
    _list->setVerticalScrollPolicy(pc::ScrollPolicy::Auto);
    _list->setScrollBarDisplayMode(pc::ScrollBarDisplayMode::Float);
    // Together with the snap duration of 0, this makes scrolling stop dead at the ends instead of
    // bouncing.
    _list->setElasticity(0);
    _list->setHasElasticEdges(false);
    _list->setSize(_rectangle.width, _rectangle.height);
    addChild(_list);
}

// A subclass overrides this to host another list; init calls it once, when the bounds and
// _listType are already set, and configures whatever it returns.
std::shared_ptr<pc::List> UIListBox::createList() {
    return ListType::LIST.getList();
}

std::shared_ptr<DisplayObject> UIListBox::makeItemView() {
    if (!_createListItem)
        throw platform::core::Error("UIListBox " + name() + ": no createListItem to make an item view");
    auto view = _createListItem();
    _rendererList.push_back(view);
    return view;
}

void UIListBox::setCollection(std::shared_ptr<ItemsCollection> collection) {
    if (collection == _collection) return;
    // The old collection is released before its pointer is overwritten; the check above keeps a
    // collection that is set again from being released while in use.
    if (_collection) _collection->remove();
    _collection = std::move(collection);
    // A null collection leaves the list without data.
    if (_list) _list->setDataProvider(_collection ? _collection->collection() : nullptr);
}

std::shared_ptr<pc::ILayout> UIListBox::layout() const {
    return _list ? _list->layout() : nullptr;
}

void UIListBox::setLayout(std::shared_ptr<pc::ILayout> layout) {
    if (_list) _list->setLayout(std::move(layout));
}

DisplayObject* UIListBox::getItemView(const pc::ListItem& item) const {
    // Views that are no item renderers are passed over, and a negative index marks one that shows
    // nothing at present.
    for (const auto& view : _rendererList)
        if (const auto* renderer = dynamic_cast<const pc::IListItemRenderer*>(view.get());
            renderer && renderer->index() >= 0 && renderer->data() == item)
            return view.get();
    return nullptr;
}

void UIListBox::destroy() {
    UIItemSprite::destroy();
    if (_list) _list->dispose();
    // Dropping the function also lets go of whatever it captured.
    _createListItem = nullptr;
    _collection.reset();
    for (const auto& view : _rendererList) view->dispose();
}

}  // namespace game
