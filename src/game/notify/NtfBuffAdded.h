#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Buff;

// A buff has become active.
class NtfBuffAdded final : public Ntf<NtfBuffAdded, std::shared_ptr<Buff>> {};

}  // namespace game
