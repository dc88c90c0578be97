#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The daily quests' timer has run out.
class NtfDailyQuestTimerCompleted final : public Ntf<NtfDailyQuestTimerCompleted> {};

}  // namespace game
