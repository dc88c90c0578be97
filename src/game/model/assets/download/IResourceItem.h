#pragma once

#include <functional>
#include <memory>

namespace game {

class AsyncTask;
class ResourceItem;

// What consumers hold of a loaded resource: its refer count and two ways to wait for it.
class IResourceItem {
public:
    using CompleteHandler = std::function<void(const std::shared_ptr<ResourceItem>&)>;

    virtual ~IResourceItem() = default;
    virtual int refersCount() const = 0;
    // Completes the token once the item has completed (on a later turn when it already has).
    virtual IResourceItem& addCompleteTask(std::shared_ptr<AsyncTask> token) = 0;
    // Calls the handler with the item once it has completed (on a later turn when it already has).
    virtual IResourceItem& addComplete(CompleteHandler handler) = 0;
};

}  // namespace game
