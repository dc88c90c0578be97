/*
 * Keeps a location's active flag and its game mode, the latter stored as the mode's name.
 */
#include "game/model/dataStorage/table/LocationTableRecord.h"

namespace game {

bool LocationTableRecord::active() const {
    return getBool("active");
}
void LocationTableRecord::setActive(bool value) {
    setBool("active", value);
}
const RoomGameModeType& LocationTableRecord::game_mode() const {
    // The fallback handed to parse gives the dereference a mode when the text matches none.
    return *RoomGameModeType::parse(getString("game_mode"), &RoomGameModeType::WORDS);
}
void LocationTableRecord::setGame_mode(const RoomGameModeType& mode) {
    setString("game_mode", mode.name());
}

}  // namespace game
