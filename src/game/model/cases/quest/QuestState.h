#pragma once

#include "game/utils/Enum.h"

namespace game {

// The state of a quest as its record stores it. "not_active", "in_progress" and
// "completed" read the same as the case states of those names; "rejected" is written
// only for side quests that their owner drops.
class QuestState final : public EnumOf<QuestState> {
public:
    static const QuestState NOT_EXISTS;
    static const QuestState NOT_ACTIVE;
    static const QuestState IN_PROGRESS;
    static const QuestState COMPLETED;
    static const QuestState REJECTED;

private:
    using EnumOf::EnumOf;
};

inline const QuestState QuestState::NOT_EXISTS{"not_exists"};
inline const QuestState QuestState::NOT_ACTIVE{"not_active"};
inline const QuestState QuestState::IN_PROGRESS{"in_progress"};
inline const QuestState QuestState::COMPLETED{"completed"};
inline const QuestState QuestState::REJECTED{"rejected"};

}  // namespace game
