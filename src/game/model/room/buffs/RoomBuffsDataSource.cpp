/*
 * Ties a friend's record to the ROOM_BUFF_FRIEND table, whichever friend id it holds.
 */
#include "game/model/room/buffs/RoomBuffsDataSource.h"

#include "game/model/dataStorage/table/DataTableType.h"

namespace game {

const DataTableType& RoomBuffsDataSource::dataStorageTable() const {
    return DataTableType::ROOM_BUFF_FRIEND;
}

}  // namespace game
