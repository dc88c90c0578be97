#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class IQuestTask;

// Asks for the side quests' tasks: listeners add them to the given list.
class NtfSideQuestTaskRequest final
    : public Ntf<NtfSideQuestTaskRequest, std::shared_ptr<std::vector<std::shared_ptr<IQuestTask>>>> {};

}  // namespace game
