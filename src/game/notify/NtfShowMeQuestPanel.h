#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Whether the quest panel's guide arrows may show: true while no window is open.
class NtfShowMeQuestPanel final : public Ntf<NtfShowMeQuestPanel, bool> {};

}  // namespace game
