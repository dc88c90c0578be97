#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A wish was added (true) or removed (false); the payload's text is the item's name.
class NtfUserWishesChanged final : public Ntf<NtfUserWishesChanged, std::string, bool> {};

}  // namespace game
