#pragma once

#include <memory>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/utils/trigger/ITrigger.h"

namespace game {

class ResourceItem;
class Trigger;

// The one asset loader through which the game gets its files. Its trigger is true
// while foreground loading is under way.
class Assets : public ITrigger {
public:
    ~Assets() override = default;
    // Loads what the refer lists and calls its `resourcesComplete` once all of it has
    // completed (at once for an empty list), unless the refer was removed meanwhile.
    virtual void registerRefer(const std::shared_ptr<IResourceRefer>& refer) = 0;
    // Releases the refer from every item and from the registered refers.
    virtual void removeRefer(const std::shared_ptr<IResourceRefer>& refer) = 0;
    // The item for one request at once, loaded or not, held for the refer.
    virtual std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>& refer,
                                                          const ResourceParam& param) = 0;
    virtual bool isWorking() const = 0;
    virtual bool isBackgroundWorking() const = 0;
    virtual double currentProgressTotal() const = 0;
    virtual double currentProgress() = 0;
    virtual Trigger& trigger() = 0;
};

}  // namespace game
