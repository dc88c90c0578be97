#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/model/collections/AbstractCollection.h"

namespace game {

// A list of model items given at its making, all shown. An item that announces its
// property changes is shown again after each change, until `remove()` releases the
// collection from its items.
class FixedItemsCollection : public AbstractCollection {
public:
    FixedItemsCollection() = default;
    template <class T>
    explicit FixedItemsCollection(const std::vector<std::shared_ptr<T>>& items) {
        for (const auto& item : items) addItem(item);
    }

    template <class T>
    void addItem(std::shared_ptr<T> item) {
        if constexpr (std::is_base_of_v<INotifyPropertyChanged, T>) {
            _identities[static_cast<INotifyPropertyChanged*>(item.get())] = item.get();
            subscribe(*item);
        }
        itemAdded(platform::controls::ListItem(std::move(item)), collection()->length());
    }

    std::vector<platform::controls::ListItem> availableItems() const override {
        return collection()->items();
    }
    std::vector<platform::controls::ListItem> items() const override { return collection()->items(); }
    void remove() override;

private:
    void onItemPropertyChanged(INotifyPropertyChanged& item, const std::string& property,
                               const platform::core::Value& value) override;

    // The object each watched item's list entry holds, by its change interface.
    std::unordered_map<const INotifyPropertyChanged*, const void*> _identities;
};

}  // namespace game
