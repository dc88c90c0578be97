#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class SnetchenAsset;

// An item was bought at an exchange point.
class NtfSnetchenItemPurchased final : public Ntf<NtfSnetchenItemPurchased, std::shared_ptr<SnetchenAsset>> {
};

}  // namespace game
