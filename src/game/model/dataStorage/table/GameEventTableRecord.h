#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "game_event".
class GameEventTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t score() const;
    void setScore(int32_t value);
    int32_t status() const;
    void setStatus(int32_t value);
};

}  // namespace game
