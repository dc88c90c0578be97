#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// A quest task's status has changed.
class NtfQuestTaskStatusChanged final : public Ntf<NtfQuestTaskStatusChanged, std::shared_ptr<IQuestTask>> {};

}  // namespace game
