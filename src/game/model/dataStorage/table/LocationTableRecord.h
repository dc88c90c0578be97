#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/model/room/RoomGameModeType.h"

namespace game {

// The typed record of the table "location".
class LocationTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool active() const;
    void setActive(bool value);

    // The mode named by the stored text, "words" when it names none.
    const RoomGameModeType& game_mode() const;
    void setGame_mode(const RoomGameModeType& mode);
};

}  // namespace game
