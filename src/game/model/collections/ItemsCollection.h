#pragma once

#include <memory>
#include <vector>

#include "platform/controls/ListCollection.h"

namespace game {

// An observable list of items that a list control shows.
class ItemsCollection {
public:
    virtual ~ItemsCollection() = default;

    // The list model the list control displays.
    virtual const std::shared_ptr<platform::controls::ListCollection>& collection() const = 0;
    // The entries shown now.
    virtual std::vector<platform::controls::ListItem> availableItems() const = 0;
    // Every item the list draws from.
    virtual std::vector<platform::controls::ListItem> items() const = 0;
    // Detaches the list from its items.
    virtual void remove() = 0;
};

}  // namespace game
