/*
 * Holds two independent flags of a puzzle row, collected and locked; setting one leaves the
 * other's column alone.
 */
#include "game/model/dataStorage/table/PuzzleTableRecord.h"

namespace game {

bool PuzzleTableRecord::collected() const {
    return getBool("collected");
}
void PuzzleTableRecord::setCollected(bool value) {
    setBool("collected", value);
}
bool PuzzleTableRecord::locked() const {
    return getBool("locked");
}
void PuzzleTableRecord::setLocked(bool value) {
    setBool("locked", value);
}

}  // namespace game
