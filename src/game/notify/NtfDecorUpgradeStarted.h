#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Decor;

// A decor piece's upgrade has started.
class NtfDecorUpgradeStarted final : public Ntf<NtfDecorUpgradeStarted, std::shared_ptr<Decor>> {};

}  // namespace game
