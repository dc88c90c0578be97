/*
 * Builds case ids and finds a quest's case from the quest's id: "2.5" gives 2, and so "case_2".
 */
#include "game/asset/common/cases/StoryIds.h"

#include "platform/core/Value.h"

namespace game {

std::string StoryIds::caseId(int32_t caseNumber) {
    return CASE_PREFIX + std::to_string(caseNumber);
}

int32_t StoryIds::caseNumberOfQuest(std::string_view questId) {
    // Only the first separator counts: "2.5.1" still gives 2.
    const auto at = questId.find(QUEST_SEPARATOR);
    if (at == std::string_view::npos) return 1;
    return platform::core::Value::toInt32(platform::core::Value::textToNumber(questId.substr(0, at)));
}

}  // namespace game
