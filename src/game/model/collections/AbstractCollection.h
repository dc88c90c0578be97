#pragma once

#include <memory>

#include "platform/controls/ListCollection.h"

namespace game {

// An observable list of items that a list control shows. `remove()` lets go of whatever
// the collection listens to on its items; the base listens to nothing.
class AbstractCollection {
public:
    AbstractCollection() : _collection(std::make_shared<platform::controls::ListCollection>()) {}
    virtual ~AbstractCollection() = default;

    // The data the list control shows.
    const std::shared_ptr<platform::controls::ListCollection>& collection() const { return _collection; }

    virtual void remove() {}

private:
    std::shared_ptr<platform::controls::ListCollection> _collection;
};

}  // namespace game
