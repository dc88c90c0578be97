/*
 * Reads and writes the active flag of its row through the inherited boolean helpers.
 */
#include "game/model/dataStorage/table/SnetchenTableRecord.h"

namespace game {

bool SnetchenTableRecord::active() const {
    return getBool("active");
}
void SnetchenTableRecord::setActive(bool value) {
    setBool("active", value);
}

}  // namespace game
