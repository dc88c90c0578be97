#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// Asks for the story quests' tasks: listeners add them to the given list.
class NtfQuestTaskRequest final
    : public Ntf<NtfQuestTaskRequest, std::shared_ptr<std::vector<std::shared_ptr<IQuestTask>>>> {};

}  // namespace game
