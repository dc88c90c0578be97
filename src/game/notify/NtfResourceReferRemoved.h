#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IResourceRefer;

// A resource reference has been released.
class NtfResourceReferRemoved final : public Ntf<NtfResourceReferRemoved, std::shared_ptr<IResourceRefer>> {};

}  // namespace game
