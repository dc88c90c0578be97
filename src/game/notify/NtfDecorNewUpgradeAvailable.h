#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Decor;

// A decor piece can be upgraded.
class NtfDecorNewUpgradeAvailable final : public Ntf<NtfDecorNewUpgradeAvailable, std::shared_ptr<Decor>> {};

}  // namespace game
