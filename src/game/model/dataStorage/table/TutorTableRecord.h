#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "tutor".
class TutorTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t steps() const;
    void setSteps(int32_t value);
    bool completed() const;
    void setCompleted(bool value);
};

}  // namespace game
