#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "dialog".
class DialogTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool completed() const;
    void setCompleted(bool value);
};

}  // namespace game
