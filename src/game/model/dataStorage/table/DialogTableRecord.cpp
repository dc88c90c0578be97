/*
 * Reads and writes the completion flag of a dialog row through the inherited boolean helpers.
 */
#include "game/model/dataStorage/table/DialogTableRecord.h"

namespace game {

bool DialogTableRecord::completed() const {
    return getBool("completed");
}
void DialogTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}

}  // namespace game
