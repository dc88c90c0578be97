#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomGameModeType.h"

namespace game {

// The typed record of the table "room".
class RoomTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool unlocked() const;
    void setUnlocked(bool value);
    int32_t skill_points() const;
    void setSkill_points(int32_t value);
    int32_t puzzle_pieces() const;
    void setPuzzle_pieces(int32_t value);

    // The mode named by the stored text, "words" when it names none.
    const RoomGameModeType& game_mode() const;
    void setGame_mode(const RoomGameModeType& mode);
    // The anomaly named by the stored text, none (null) when it names none.
    const AnomalyStack* game_anomaly() const;
    void setGame_anomaly(const AnomalyStack* anomaly);
    // The stored level when above 0, else 1.
    int32_t skill_level() const;
    void setSkill_level(int32_t value);
};

}  // namespace game
