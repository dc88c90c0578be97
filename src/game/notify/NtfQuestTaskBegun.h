#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// A quest task has begun.
class NtfQuestTaskBegun final : public Ntf<NtfQuestTaskBegun, std::shared_ptr<IQuestTask>> {};

}  // namespace game
