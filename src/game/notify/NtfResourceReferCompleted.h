#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IResourceRefer;

// The resources of a reference have all loaded.
class NtfResourceReferCompleted final
    : public Ntf<NtfResourceReferCompleted, std::shared_ptr<IResourceRefer>> {};

}  // namespace game
