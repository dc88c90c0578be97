#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "item".
class InventoryTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t amount() const;
    void setAmount(int32_t value);
    bool locked() const;
    void setLocked(bool value);
    double timer() const;
    void setTimer(double value);
};

}  // namespace game
