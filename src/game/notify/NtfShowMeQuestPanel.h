#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The quest panel is to show (true) or hide (false) for a tutorial.
class NtfShowMeQuestPanel final : public Ntf<NtfShowMeQuestPanel, bool> {};

}  // namespace game
