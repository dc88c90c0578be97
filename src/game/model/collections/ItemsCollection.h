#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/collections/AbstractCollection.h"
#include "platform/mvc/Signal.h"

namespace game {

// A collection of model items. An item that announces its property changes is shown
// again after each change, until `remove()` releases the collection from its items.
class ItemsCollection : public AbstractCollection {
public:
    ItemsCollection() = default;
    template <class T>
    explicit ItemsCollection(const std::vector<std::shared_ptr<T>>& items) {
        for (const auto& item : items) addItem(item);
    }

    template <class T>
    void addItem(std::shared_ptr<T> item) {
        if constexpr (std::is_base_of_v<INotifyPropertyChanged, T>) watch(*item, item.get());
        collection()->addItem(platform::controls::ListItem(std::move(item)));
    }

    void remove() override { _watched.clear(); }

private:
    // `identity` is the object the list entry holds, found again when the item changes.
    void watch(INotifyPropertyChanged& item, const void* identity);

    std::vector<platform::mvc::ScopedConnection> _watched;
};

}  // namespace game
