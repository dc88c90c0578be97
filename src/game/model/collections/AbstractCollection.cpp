/*
 * Links an item's change signal to the subclass's hook, keeping one connection per item address.
 */
#include "game/model/collections/AbstractCollection.h"

namespace game {

void AbstractCollection::subscribe(INotifyPropertyChanged& item) {
    auto& connection = _subscriptions[&item];
    // The lookup above creates an empty entry for a new item, so only a live connection means it
    // is already subscribed.
    if (connection.connected()) return;
    INotifyPropertyChanged* subscribed = &item;
    connection = item.propertyChangedSignal().add([this, subscribed](INotifyPropertyChanged*,
                                                                     const std::string& property,
                                                                     const platform::core::Value& value) {
        onItemPropertyChanged(*subscribed, property, value);
    });
}

}  // namespace game
