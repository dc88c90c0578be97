#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "platform/core/Clock.h"

namespace game {

// The typed record of the table "room_buff".
class RoomBuffsTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    // A stored date or milliseconds; with nothing stored, yesterday at the clock's current
    // hour and minute (seconds zero).
    double lastVisitDate(const platform::core::Clock& clock) const;
    void setLastVisitDate(double epochMs);
    // The stored number when whole and within 32 bits, else 0.
    int32_t friendVisitCount() const;
    void setFriendVisitCount(int32_t value);
};

}  // namespace game
