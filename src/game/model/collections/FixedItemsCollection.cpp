/*
 * Redraws the entries of an item that changed, and lets go of the items on removal while their
 * entries stay in the list.
 */
#include "game/model/collections/FixedItemsCollection.h"

namespace game {

void FixedItemsCollection::remove() {
    for (const auto& [item, identity] : _identities) unsubscribe(*item);
    _identities.clear();
}

void FixedItemsCollection::onItemPropertyChanged(INotifyPropertyChanged& item, const std::string&,
                                                 const platform::core::Value&) {
    const auto found = _identities.find(&item);
    if (found == _identities.end()) return;
    const auto& entries = collection()->items();
    // The search does not stop at the first hit, so an item listed twice is refreshed in both
    // places.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].get() == found->second) collection()->updateItemAt(static_cast<int>(i));
}

}  // namespace game
