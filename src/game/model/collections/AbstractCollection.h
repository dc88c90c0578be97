#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/collections/ItemsCollection.h"
#include "platform/mvc/Signal.h"

namespace game {

// The base of the item lists: it holds the list model over the entries a subclass shows,
// changes that array and announces each change to the list control (one "change" event
// with the kind and the index), and keeps the subscriptions to the items' property
// changes, which end with the collection. What is shown, and how a change of an item is
// handled, is the subclass's.
class AbstractCollection : public ItemsCollection {
public:
    const std::shared_ptr<platform::controls::ListCollection>& collection() const override {
        return _collection;
    }

protected:
    AbstractCollection() : _collection(std::make_shared<platform::controls::ListCollection>()) {}

    // Inserts `item` at `index` (0 .. the length) and announces it added there.
    void itemAdded(platform::controls::ListItem item, int index) {
        _collection->addItemAt(std::move(item), index);
    }
    // Takes the entry at `index` out and announces it removed there.
    void itemRemoved(int index) { _collection->removeItemAt(index); }

    // `onItemPropertyChanged` hears the item's changes until it is unsubscribed; a
    // second subscription of one item changes nothing.
    void subscribe(INotifyPropertyChanged& item);
    void unsubscribe(const INotifyPropertyChanged& item) { _subscriptions.erase(&item); }

    virtual void onItemPropertyChanged(INotifyPropertyChanged& item, const std::string& property,
                                       const platform::core::Value& value) = 0;

private:
    std::shared_ptr<platform::controls::ListCollection> _collection;
    std::unordered_map<const INotifyPropertyChanged*, platform::mvc::ScopedConnection> _subscriptions;
};

}  // namespace game
