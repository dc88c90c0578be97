#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Decor;

// A decor piece's finished upgrade was dismissed.
class NtfDecorUpgradeDismissed final : public Ntf<NtfDecorUpgradeDismissed, std::shared_ptr<Decor>> {};

}  // namespace game
