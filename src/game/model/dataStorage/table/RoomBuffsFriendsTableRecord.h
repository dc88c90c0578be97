#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "room_buff_friend". A friend's record is the mark of a
// visit paid for, so its creation reaches the server with its empty list of helped rooms,
// even when no help follows.
class RoomBuffsFriendsTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool createRecord() override;

    std::string visitedRooms() const;
    void setVisitedRooms(const std::string& value);
};

}  // namespace game
