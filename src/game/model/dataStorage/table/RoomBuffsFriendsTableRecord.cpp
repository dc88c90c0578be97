/*
 * Extends the base record creation with a statistics action carrying the visited rooms, which are
 * kept as one text column.
 */
#include "game/model/dataStorage/table/RoomBuffsFriendsTableRecord.h"

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsAction.h"
#include "game/model/dataStorage/table/DataTableType.h"

namespace game {

bool RoomBuffsFriendsTableRecord::createRecord() {
    // When the base reports failure, nothing is logged.
    if (!TableRecordImpl::createRecord()) return false;
    // The value is read back through the getter, so this must follow the base creation.
    Statistics::addAction(StatisticsAction(table().name(), PK(), "visited_rooms", visitedRooms()));
    return true;
}

std::string RoomBuffsFriendsTableRecord::visitedRooms() const {
    return getString("visited_rooms");
}
void RoomBuffsFriendsTableRecord::setVisitedRooms(const std::string& value) {
    setString("visited_rooms", value);
}

}  // namespace game
