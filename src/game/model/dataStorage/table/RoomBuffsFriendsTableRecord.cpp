#include "game/model/dataStorage/table/RoomBuffsFriendsTableRecord.h"

namespace game {

std::string RoomBuffsFriendsTableRecord::visitedRooms() const {
    return getString("visited_rooms");
}
void RoomBuffsFriendsTableRecord::setVisitedRooms(const std::string& value) {
    setString("visited_rooms", value);
}

}  // namespace game
