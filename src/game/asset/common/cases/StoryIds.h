#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The ids of the story: a case is "case_" and its number; a story quest is its case's
// number and its own joined by "." ("2.5"), and an id without "." is a quest of case 1.
class StoryIds {
public:
    static inline const std::string CASE_PREFIX = "case_";
    static constexpr std::string_view QUEST_SEPARATOR = ".";

    static std::string caseId(int32_t caseNumber);
    // The number before the "." (case 1 without one); 0 when that is not a number.
    static int32_t caseNumberOfQuest(std::string_view questId);
    static std::string caseIdOfQuest(std::string_view questId) { return caseId(caseNumberOfQuest(questId)); }
};

}  // namespace game
