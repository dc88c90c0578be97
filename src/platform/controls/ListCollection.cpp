/*
 * Edits the list's entries and tells listeners of each edit. A mutator checks the index first, so
 * a bad one throws with nothing altered, then changes the vector and calls announce last, so
 * listeners read the new contents. Adding at the end, removing by item and clearing go through the
 * other mutators and send one event each.
 */
#include "platform/controls/ListCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::controls {

// The limit itself is allowed: inserting passes length(), the others length() - 1. On an empty
// collection that is -1, so index 0 throws.
void ListCollection::checkIndex(int index, int limit) const {
    if (index < 0 || index > limit)
        throw std::out_of_range("list collection: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(limit));
}

void ListCollection::announce(Change::Kind kind, int index) {
    dispatchEventWith(display::Event::CHANGE, false, Change{kind, index});
}

const ListItem& ListCollection::getItemAt(int index) const {
    checkIndex(index, length() - 1);
    return _items[static_cast<size_t>(index)];
}

int ListCollection::getItemIndex(const ListItem& item) const {
    // With duplicates the first is found, so removeItem takes out only that one.
    const auto it = std::find(_items.begin(), _items.end(), item);
    return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
}

void ListCollection::addItem(ListItem item) {
    addItemAt(std::move(item), length());
}

void ListCollection::addItemAt(ListItem item, int index) {
    checkIndex(index, length());
    _items.insert(_items.begin() + index, std::move(item));
    announce(Change::Kind::Add, index);
}

ListItem ListCollection::removeItemAt(int index) {
    checkIndex(index, length() - 1);
    // Moved out before erase destroys the slot, so it can still be returned.
    ListItem removed = std::move(_items[static_cast<size_t>(index)]);
    _items.erase(_items.begin() + index);
    announce(Change::Kind::Remove, index);
    return removed;
}

void ListCollection::removeItem(const ListItem& item) {
    const int index = getItemIndex(item);
    if (index >= 0) removeItemAt(index);
}

void ListCollection::setItemAt(ListItem item, int index) {
    checkIndex(index, length() - 1);
    _items[static_cast<size_t>(index)] = std::move(item);
    announce(Change::Kind::Replace, index);
}

void ListCollection::removeAll() {
    setItems({});
}

void ListCollection::setItems(std::vector<ListItem> items) {
    _items = std::move(items);
    announce(Change::Kind::Reset, -1);
}

void ListCollection::updateItemAt(int index) {
    checkIndex(index, length() - 1);
    announce(Change::Kind::Update, index);
}

}  // namespace platform::controls
