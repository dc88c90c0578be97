#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class AtlasItem;

// An atlas has been released from the atlas cache.
class NtfAtlasItemRemoved final : public Ntf<NtfAtlasItemRemoved, std::shared_ptr<AtlasItem>> {};

}  // namespace game
