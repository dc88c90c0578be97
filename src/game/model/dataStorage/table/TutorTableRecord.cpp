/*
 * Maps each accessor to a fixed column of the row; the row must exist, or the base record throws.
 */
#include "game/model/dataStorage/table/TutorTableRecord.h"

namespace game {

int32_t TutorTableRecord::steps() const {
    return getInt("steps");
}
void TutorTableRecord::setSteps(int32_t value) {
    setInt("steps", value);
}
bool TutorTableRecord::completed() const {
    return getBool("completed");
}
void TutorTableRecord::setCompleted(bool value) {
    setBool("completed", value);
}

}  // namespace game
