#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "quest_task".
class QuestTaskTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t currentAttempts() const;
    void setCurrentAttempts(int32_t value);
    bool completed() const;
    void setCompleted(bool value);
};

}  // namespace game
