/*
 * Exposes an event row's score and status as 32-bit integers; the getter and setter of a pair must
 * name the same column.
 */
#include "game/model/dataStorage/table/GameEventTableRecord.h"

namespace game {

int32_t GameEventTableRecord::score() const {
    return getInt("score");
}
void GameEventTableRecord::setScore(int32_t value) {
    setInt("score", value);
}
int32_t GameEventTableRecord::status() const {
    return getInt("status");
}
void GameEventTableRecord::setStatus(int32_t value) {
    setInt("status", value);
}

}  // namespace game
