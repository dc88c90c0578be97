#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// A quest task has been completed.
class NtfQuestTaskCompleted final : public Ntf<NtfQuestTaskCompleted, std::shared_ptr<IQuestTask>> {};

}  // namespace game
