#pragma once

#include <vector>

#include "platform/controls/ListItem.h"
#include "platform/display/EventDispatcher.h"

namespace platform::controls {

// The observable data of a list. Every change dispatches "change" with a
// ListCollection::Change as its data, after the change is made.
class ListCollection : public display::EventDispatcher {
public:
    struct Change {
        enum class Kind { Add, Remove, Replace, Update, Reset };
        Kind kind;
        int index;  // -1 for a reset
    };

    ListCollection() = default;
    explicit ListCollection(std::vector<ListItem> items) : _items(std::move(items)) {}

    int length() const { return static_cast<int>(_items.size()); }
    // Fails with std::out_of_range outside 0 .. length - 1.
    const ListItem& getItemAt(int index) const;
    // -1 when the item is not in the collection.
    int getItemIndex(const ListItem& item) const;
    const std::vector<ListItem>& items() const { return _items; }

    void addItem(ListItem item);
    // 0 .. length; fails with std::out_of_range elsewhere.
    void addItemAt(ListItem item, int index);
    ListItem removeItemAt(int index);
    // Does nothing when the item is not in the collection.
    void removeItem(const ListItem& item);
    void setItemAt(ListItem item, int index);
    void removeAll();
    void setItems(std::vector<ListItem> items);
    // The item at `index` changed inside; shown again.
    void updateItemAt(int index);

private:
    void checkIndex(int index, int limit) const;
    void announce(Change::Kind kind, int index);

    std::vector<ListItem> _items;
};

}  // namespace platform::controls
