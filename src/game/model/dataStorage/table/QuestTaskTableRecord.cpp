/*
 * Attempts and completion go through the inherited column helpers, while the "new" mark goes
 * around them, straight to the row found by primary key.
 */
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"

#include "platform/core/ValueObject.h"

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

bool QuestTaskTableRecord::showNew() const {
    const Value* row = source().rows().find(PK());
    if (!row || !row->isObject()) return false;
    // Anything but a flag read back from the device counts as not new.
    const Value flag = row->get(SHOW_NEW);
    return flag.isBoolean() && flag.asBoolean();
}

void QuestTaskTableRecord::setShowNew(bool value) {
    const Value* row = source().rows().find(PK());
    // With no row object to hold the mark, the call does nothing and creates no row.
    if (!row || !row->isObject()) return;
    row->asObject().set(SHOW_NEW, value);
    // The direct write skips the column setters, so the source must be told of the change here.
    source().markChanged(PK());
}

}  // namespace game
