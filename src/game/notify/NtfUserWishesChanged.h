#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A wish has changed: the item's id, and true when it was taken off the list, false when it was
// put on.
class NtfUserWishesChanged final : public Ntf<NtfUserWishesChanged, std::string, bool> {};

}  // namespace game
