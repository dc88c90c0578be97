#pragma once

#include "platform/controls/Layout.h"
#include "platform/controls/ListItem.h"

namespace platform::controls {

class List;

// What a list asks of the display objects its renderer factory makes: they show one
// entry of the data at a time, and are given another when the list recycles them.
class IListItemRenderer : public ILayoutItem {
public:
    const ListItem& data() const { return _data; }
    // Shows another entry; called only when the entry changes, or was updated.
    virtual void setData(const ListItem& data) {
        _data = data;
        dataChanged();
    }
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    List* owner() const { return _owner; }
    void setOwner(List* owner) { _owner = owner; }

protected:
    virtual void dataChanged() {}

private:
    ListItem _data;
    int _index = -1;
    List* _owner = nullptr;
};

}  // namespace platform::controls
