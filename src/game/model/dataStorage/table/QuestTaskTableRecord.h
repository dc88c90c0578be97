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

    // The task list's "new" mark, kept inside the row beside the columns: written straight
    // into the stored row, it logs no change and never reaches the server. A row without
    // it (one the server's progress wrote) reads false; so does a missing row.
    static constexpr const char* SHOW_NEW = "show_new";
    bool showNew() const;
    void setShowNew(bool value);
};

}  // namespace game
