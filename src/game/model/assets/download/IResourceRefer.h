#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"

namespace game {

// A consumer of files: it names its requests and receives the loaded items.
class IResourceRefer {
public:
    using Items = std::map<std::string, std::shared_ptr<ResourceItem>>;

    virtual ~IResourceRefer() = default;
    virtual void resourceList(std::vector<ResourceParam>& list) = 0;
    // The items by each request's alias (its address when it has none).
    virtual void resourcesComplete(const Items& dictionary) = 0;
};

}  // namespace game
