#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ResourceItem;

// A resource has left the asset loader.
class NtfResourceRemoved final : public Ntf<NtfResourceRemoved, std::shared_ptr<ResourceItem>> {};

}  // namespace game
