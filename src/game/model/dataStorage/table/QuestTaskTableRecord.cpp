#include "game/model/dataStorage/table/QuestTaskTableRecord.h"

namespace game {

int32_t QuestTaskTableRecord::currentAttempts() const {
    return getInt("current_attempts");
}
void QuestTaskTableRecord::setCurrentAttempts(int32_t value) {
    setInt("current_attempts", value);
}
bool QuestTaskTableRecord::completed() const {
    return getBool("completed");
}
void QuestTaskTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}

}  // namespace game
