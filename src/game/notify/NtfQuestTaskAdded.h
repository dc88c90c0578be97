#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// A quest task has been added.
class NtfQuestTaskAdded final : public Ntf<NtfQuestTaskAdded, std::shared_ptr<IQuestTask>> {};

}  // namespace game
