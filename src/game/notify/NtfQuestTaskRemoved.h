#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// A quest task has been removed.
class NtfQuestTaskRemoved final : public Ntf<NtfQuestTaskRemoved, std::shared_ptr<IQuestTask>> {};

}  // namespace game
