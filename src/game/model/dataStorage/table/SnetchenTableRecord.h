#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "snatchen".
class SnetchenTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool active() const;
    void setActive(bool value);
};

}  // namespace game
