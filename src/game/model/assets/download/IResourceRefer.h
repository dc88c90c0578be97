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
    // Appends the requests; asked once per registration.
    virtual void resourceList(std::vector<ResourceParam>& list) = 0;
    // The items by each request's alias (its URL as written when it has none); a refer
    // whose packs are all cached windows gets the loader's whole cache, by full URL.
    virtual void resourcesComplete(const Items& dictionary) = 0;
};

}  // namespace game
