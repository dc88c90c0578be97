/*
 * Reads and writes the completion flag of a phone dialog row through the inherited boolean
 * helpers.
 */
#include "game/model/dataStorage/table/PhoneDialogTableRecord.h"

namespace game {

bool PhoneDialogTableRecord::completed() const {
    return getBool("completed");
}
void PhoneDialogTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}

}  // namespace game
