#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Quest;

// A quest has been completed.
class NtfQuestCompleted final : public Ntf<NtfQuestCompleted, std::shared_ptr<Quest>> {};

}  // namespace game
