#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Hides the show-me-how pointer; the windows list sends it when the first window opens.
class NtfShowMeHowHide final : public Ntf<NtfShowMeHowHide> {};

}  // namespace game
