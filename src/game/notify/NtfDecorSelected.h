#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Decor;

// A decor piece was chosen in the player room.
class NtfDecorSelected final : public Ntf<NtfDecorSelected, std::shared_ptr<Decor>> {};

}  // namespace game
