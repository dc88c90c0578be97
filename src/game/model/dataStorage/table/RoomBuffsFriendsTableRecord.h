#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "room_buff_friend".
class RoomBuffsFriendsTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    std::string visitedRooms() const;
    void setVisitedRooms(const std::string& value);
};

}  // namespace game
