#pragma once

#include "game/utils/Enum.h"

namespace game {

// The state of a task as the case and the side quests work it out from the quest's
// state and the task's completed flag; it is never stored.
class QuestTaskState final : public EnumOf<QuestTaskState> {
public:
    static const QuestTaskState NOT_EXISTS;
    static const QuestTaskState IN_PROGRESS;
    static const QuestTaskState COMPLETED;

private:
    using EnumOf::EnumOf;
};

inline const QuestTaskState QuestTaskState::NOT_EXISTS{"not_exists"};
inline const QuestTaskState QuestTaskState::IN_PROGRESS{"in_progress"};
inline const QuestTaskState QuestTaskState::COMPLETED{"completed"};

}  // namespace game
