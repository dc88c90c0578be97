#pragma once

#include <string_view>

#include "game/utils/Enum.h"

namespace game {

// The kinds of story event that a section announces and that content triggers
// (`onEvent` of interviews, phone contacts, tutorials, locations and exchange points)
// wait for. A trigger without a type has the kind NONE, which no event has.
class EventType final : public EnumOf<EventType> {
public:
    static const EventType INTERVIEW_END;
    static const EventType TUTORIAL_END;
    static const EventType QUEST_COMPLETED;
    static const EventType QUEST_STARTED;
    static const EventType TASK_BEGUN;
    static const EventType TASK_ENDED;
    static const EventType TASK_COMLETED;
    static const EventType DIALOG_BEGUN;
    static const EventType DIALOG_ENDED;
    static const EventType CASE;
    static const EventType TASK;
    static const EventType QUEST;
    static const EventType LEVEL;
    static const EventType SNETCHEN;
    static const EventType ITEM;
    static const EventType NONE;

    using EnumOf::parse;
    // The default is ignored: a name that is no event type fails as without one.
    static const EventType& parse(std::string_view name, const EventType*) { return parse(name); }

private:
    using EnumOf::EnumOf;
};

inline const EventType EventType::INTERVIEW_END{"InterviewEnd"};
inline const EventType EventType::TUTORIAL_END{"TutorialEnd"};
inline const EventType EventType::QUEST_COMPLETED{"QuestCompleted"};
inline const EventType EventType::QUEST_STARTED{"QuestStarted"};
inline const EventType EventType::TASK_BEGUN{"TaskBegun"};
inline const EventType EventType::TASK_ENDED{"TaskEnded"};
inline const EventType EventType::TASK_COMLETED{"TaskCompleted"};
inline const EventType EventType::DIALOG_BEGUN{"DialogBegun"};
inline const EventType EventType::DIALOG_ENDED{"DialogEnded"};
inline const EventType EventType::CASE{"case"};
inline const EventType EventType::TASK{"task"};
inline const EventType EventType::QUEST{"quest"};
inline const EventType EventType::LEVEL{"level"};
inline const EventType EventType::SNETCHEN{"snetchen"};
inline const EventType EventType::ITEM{"item"};
inline const EventType EventType::NONE{""};

}  // namespace game
