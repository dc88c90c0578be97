#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IResourceRefer;

// The resources of a reference have all loaded.
//
// Whoever waits for a load listens here and may hold, through its fields, what holds this
// notification; when the context ends nobody waits any more, so its listeners go with it.
class NtfResourceReferCompleted final
    : public Ntf<NtfResourceReferCompleted, std::shared_ptr<IResourceRefer>> {
public:
    void preDestroy() { removeAll(); }
};

}  // namespace game
