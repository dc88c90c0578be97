/*
 * Connects an item's change signal to a refresh of every list entry whose object pointer equals
 * the given identity; an identity not in the list refreshes nothing.
 */
#include "game/model/collections/ItemsCollection.h"

namespace game {

void ItemsCollection::watch(INotifyPropertyChanged& item, const void* identity) {
    _watched.push_back(item.propertyChangedSignal().add(
        [this, identity](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) {
            const auto& items = collection()->items();
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].get() == identity) collection()->updateItemAt(static_cast<int>(i));
        }));
}

}  // namespace game
