#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Decor;

// A decor piece's upgrade has finished.
class NtfDecorUpgradeComplete final : public Ntf<NtfDecorUpgradeComplete, std::shared_ptr<Decor>> {};

}  // namespace game
