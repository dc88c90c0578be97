#pragma once

#include <memory>

#include "game/model/assets/download/IResourceRefer.h"

namespace game {

// The asset loader through which the game gets its files.
class Assets {
public:
    virtual ~Assets() = default;
    // Loads what the refer lists and calls its `resourcesComplete` once all of it has
    // completed (at once for an empty list), unless the refer was removed meanwhile.
    virtual void registerRefer(const std::shared_ptr<IResourceRefer>& refer) = 0;
    virtual void removeRefer(const std::shared_ptr<IResourceRefer>& refer) = 0;
};

}  // namespace game
