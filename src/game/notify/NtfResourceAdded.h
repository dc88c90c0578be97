#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ResourceItem;

// A resource has been added to the asset loader.
class NtfResourceAdded final : public Ntf<NtfResourceAdded, std::shared_ptr<ResourceItem>> {};

}  // namespace game
