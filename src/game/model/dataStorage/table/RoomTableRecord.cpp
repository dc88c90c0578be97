/*
 * Gives typed access to a room row. Flags and counters pass through the inherited helpers, while
 * mode and anomaly are stored by name and parsed on each read.
 */
#include "game/model/dataStorage/table/RoomTableRecord.h"

namespace game {

bool RoomTableRecord::unlocked() const {
    return getBool("unlocked");
}
void RoomTableRecord::setUnlocked(bool value) {
    setBool("unlocked", value);
}
int32_t RoomTableRecord::skill_points() const {
    return getInt("skill_points");
}
void RoomTableRecord::setSkill_points(int32_t value) {
    setInt("skill_points", value);
}
int32_t RoomTableRecord::puzzle_pieces() const {
    return getInt("puzzle_pieces");
}
void RoomTableRecord::setPuzzle_pieces(int32_t value) {
    setInt("puzzle_pieces", value);
}
const RoomGameModeType& RoomTableRecord::game_mode() const {
    // Passing WORDS as the fallback keeps the dereference valid for unknown text.
    return *RoomGameModeType::parse(getString("game_mode"), &RoomGameModeType::WORDS);
}
void RoomTableRecord::setGame_mode(const RoomGameModeType& mode) {
    setString("game_mode", mode.name());
}
const AnomalyStack* RoomTableRecord::game_anomaly() const {
    // Unlike the mode, an unknown name gives null here, so callers must check the pointer.
    return AnomalyStack::parse(getString("game_anomaly"), nullptr);
}
void RoomTableRecord::setGame_anomaly(const AnomalyStack* anomaly) {
    // Goes through setValue because a null anomaly is stored as a null value, not as text.
    setValue("game_anomaly", anomaly ? Value(anomaly->name()) : Value(nullptr));
}
int32_t RoomTableRecord::skill_level() const {
    const int32_t level = getInt("skill_level");
    // The floor applies on reading, not in the setter: a stored 0 or -2 reads as 1, a stored 3 as
    // 3.
    return level > 0 ? level : 1;
}
void RoomTableRecord::setSkill_level(int32_t value) {
    setInt("skill_level", value);
}

}  // namespace game
