/*
 * Gives access to a quest row's state text and start time. The state is passed through unchecked,
 * so callers must supply a meaningful one.
 */
#include "game/model/dataStorage/table/QuestTableRecord.h"

namespace game {

std::string QuestTableRecord::state() const {
    return getString("state");
}
void QuestTableRecord::setState(const std::string& value) {
    setString("state", value);
}
double QuestTableRecord::questStartTime() const {
    return getNumber("start_time");
}
void QuestTableRecord::setQuestStartTime(double value) {
    setNumber("start_time", value);
}

}  // namespace game
