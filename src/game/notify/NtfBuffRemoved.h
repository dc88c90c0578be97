#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Buff;

// A buff has ended.
class NtfBuffRemoved final : public Ntf<NtfBuffRemoved, std::shared_ptr<Buff>> {};

}  // namespace game
