/*
 * Shows a data collection through a small set of recycled renderers. Changes to the data or
 * factory only invalidate the list; layoutContent() then finds the entries in view, matches
 * renderers to them and hands the objects to the layout. A renderer is either active, showing an
 * entry, or parked, hidden but still a child of the content. _created holds both kinds, so that
 * all can be removed when the factory changes.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/LinearLayout.h"
#include "platform/core/Error.h"

namespace platform::controls {

using display::DisplayObject;

List::List(display::Juggler& juggler)
    : ScrollContainer(juggler),
      _defaultLayout(std::make_shared<VerticalLayout>()),
      _typical(std::make_shared<display::Quad>(1, 1)) {}

List::~List() {
    // The collection is shared and may outlive the list, while its listener captures this.
    setDataProvider(nullptr);
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (_data == data) return;
    // Unhooked while the old collection is still held.
    _dataListener.reset();
    _data = std::move(data);
    _typicalMeasured = false;
    if (_data) {
        _dataListener = _data->addScopedEventListener(display::Event::CHANGE, [this](display::Event& event) {
            const auto* change = std::any_cast<ListCollection::Change>(&event.data());
            // An updated entry may still compare equal to what its renderer shows, so its index is
            // noted for show() to force a refresh.
            if (change && change->kind == ListCollection::Change::Kind::Update)
                _updated.push_back(change->index);
            // The typical size comes from the first entry; a change known to lie further on leaves
            // it valid.
            if (!change || change->index <= 0) _typicalMeasured = false;
            invalidate();
        });
    }
    invalidate();
}

void List::setItemRendererFactory(RendererFactory factory) {
    _factory = std::move(factory);
    // Renderers of the old factory are not reused for the new one.
    parkAll();
    // The renderers stay children while parked, so this removes hidden and visible ones alike.
    for (const auto& object : _created) content().removeChild(object.get(), true);
    _parked.clear();
    _created.clear();
    _typicalMeasured = false;
    invalidate();
}

std::vector<DisplayObject*> List::activeRenderers() {
    // Applies pending changes first, so the answer matches the current data and scroll position.
    validate();
    std::vector<DisplayObject*> out;
    for (const Slot& slot : _active) out.push_back(slot.object.get());
    return out;
}

DisplayObject* List::rendererFor(const ListItem& item) {
    validate();
    for (const Slot& slot : _active)
        if (slot.renderer->data() == item) return slot.object.get();
    // An entry out of view has no renderer, so null is a normal answer.
    return nullptr;
}

void List::dispose() {
    setDataProvider(nullptr);
    _active.clear();
    _parked.clear();
    ScrollContainer::dispose();
}

ILayout& List::currentLayout() {
    return layout() ? *layout() : *_defaultLayout;
}

List::Slot List::makeRenderer() {
    std::shared_ptr<DisplayObject> object = _factory();
    auto* renderer = dynamic_cast<IListItemRenderer*>(object.get());
    if (!renderer)
        throw core::Error("List: the item renderer factory made an object that is not an item renderer");
    renderer->setOwner(this);
    _created.push_back(object);
    content().addChild(object);
    // Both members refer to one object: the shared pointer keeps it alive, and the raw one spares
    // a cast at each use.
    return {std::move(object), renderer};
}

List::Slot List::takeParked() {
    if (_parked.empty()) return makeRenderer();
    Slot slot = std::move(_parked.back());
    _parked.pop_back();
    return slot;
}

void List::park(Slot slot) {
    // Hidden rather than removed, so reuse needs no change to the display list.
    slot.object->setVisible(false);
    slot.renderer->setIndex(-1);
    _parked.push_back(std::move(slot));
}

void List::parkAll() {
    for (Slot& slot : _active) park(std::move(slot));
    _active.clear();
}

void List::show(Slot& slot, int index, const ListItem& item) {
    const bool updated = std::find(_updated.begin(), _updated.end(), index) != _updated.end();
    // Setting data can be costly, so a renderer that already shows this entry is left alone unless
    // the entry was updated.
    if (!(slot.renderer->data() == item) || updated) slot.renderer->setData(item);
    slot.renderer->setIndex(index);
    slot.object->setVisible(true);
}

void List::measureTypicalItem(VirtualLayout& layout) {
    const ListItem& first = _data->getItemAt(0);
    if (!_typicalMeasured || !(_typicalData == first)) {
        // Any renderer will do for measuring: it goes back among the parked ones.
        auto shown = std::find_if(_active.begin(), _active.end(),
                                  [&](const Slot& slot) { return slot.renderer->data() == first; });
        float width = 0;
        float height = 0;
        // A renderer already showing the first entry is measured in place; otherwise one is
        // borrowed and parked again.
        if (shown != _active.end()) {
            ILayout::validateItem(shown->object.get());
            width = shown->object->width();
            height = shown->object->height();
        } else {
            Slot slot = takeParked();
            if (!(slot.renderer->data() == first)) slot.renderer->setData(first);
            ILayout::validateItem(slot.object.get());
            width = slot.object->width();
            height = slot.object->height();
            park(std::move(slot));
        }
        // The size is copied to a quad of the list's own, so the measured renderer is free to show
        // another entry.
        _typical->readjustSize(width, height);
        _typicalData = first;
        _typicalMeasured = true;
    }
    // Set on every pass, as the layout may have been exchanged since the size was measured.
    layout.setTypicalItem(_typical.get());
}

LayoutBoundsResult List::layoutContent(const ViewPortBounds& bounds) {
    ILayout& layout = currentLayout();
    const int count = _data && _factory ? _data->length() : 0;
    if (count == 0) {
        parkAll();
        _updated.clear();
        return layout.layout({}, &bounds);
    }
    // Null also when a layout is virtual without deriving from VirtualLayout; it then gets a
    // full-length list with null entries below.
    auto* virtualLayout = layout.useVirtualLayout() ? dynamic_cast<VirtualLayout*>(&layout) : nullptr;
    if (virtualLayout) measureTypicalItem(*virtualLayout);

    // Without a size to look through, every entry is in view.
    const float width = bounds.explicitWidth.value_or(bounds.maxWidth);
    const float height = bounds.explicitHeight.value_or(bounds.maxHeight);
    std::vector<int> visible;
    if (layout.useVirtualLayout() && std::isfinite(width) && std::isfinite(height)) {
        visible =
            layout.getVisibleIndicesAtScrollPosition(bounds.scrollX, bounds.scrollY, width, height, count);
    } else {
        visible.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) visible[static_cast<size_t>(i)] = i;
    }

    // Entries that stay in view keep their renderers; the rest are parked and reused.
    std::vector<Slot> previous = std::move(_active);
    _active.clear();
    std::vector<Slot> pending(visible.size());
    // Every match is made before anything is parked, so no renderer is given away while its entry
    // is still in view. Going from entries 2 to 6 to entries 3 to 7 keeps four renderers, and the
    // one of entry 2 is reused for 7.
    for (size_t v = 0; v < visible.size(); ++v) {
        const ListItem& item = _data->getItemAt(visible[v]);
        auto kept = std::find_if(previous.begin(), previous.end(), [&](const Slot& slot) {
            // A slot already claimed has lost its object in the move, so equal entries get a
            // renderer each.
            return slot.object && slot.renderer->data() == item;
        });
        if (kept != previous.end()) pending[v] = std::move(*kept);
    }
    for (Slot& slot : previous)
        if (slot.object) park(std::move(slot));
    for (size_t v = 0; v < visible.size(); ++v) {
        // Runs after the leftovers are parked; new renderers are made only when none is free.
        if (!pending[v].object) pending[v] = takeParked();
        show(pending[v], visible[v], _data->getItemAt(visible[v]));
        _active.push_back(std::move(pending[v]));
    }
    _updated.clear();
    // A virtual layout is given the entries in view, which follow each other, and
    // counts for the rest, so a scroll step costs the same however long the list is.
    std::vector<DisplayObject*> items;
    const bool contiguous =
        !visible.empty() && visible.back() - visible.front() + 1 == static_cast<int>(visible.size());
    if (virtualLayout && contiguous) {
        virtualLayout->setBeforeVirtualizedItemCount(visible.front());
        // With 100 entries and 3 to 7 in view, 3 lie before and 92 after.
        virtualLayout->setAfterVirtualizedItemCount(count - visible.back() - 1);
        for (const Slot& slot : _active) items.push_back(slot.object.get());
    } else {
        // Here the null entries stand for the unseen items, so counts left from an earlier pass
        // would add their room twice.
        if (virtualLayout) {
            virtualLayout->setBeforeVirtualizedItemCount(0);
            virtualLayout->setAfterVirtualizedItemCount(0);
        }
        items.assign(static_cast<size_t>(count), nullptr);
        for (size_t v = 0; v < visible.size(); ++v)
            items[static_cast<size_t>(visible[v])] = _active[v].object.get();
    }
    return layout.layout(items, &bounds);
}

void List::scrollPositionChanged() {
    // No layout set means the default one. Only a virtual layout shows other entries after
    // scrolling; otherwise each entry has its renderer already.
    if (!layout() || layout()->useVirtualLayout()) {
        invalidate();
        // Validated at once, so newly visible entries get renderers in the same scroll step.
        validate();
    }
}

}  // namespace platform::controls
