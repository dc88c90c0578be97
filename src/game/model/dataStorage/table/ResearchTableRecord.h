#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "research". Its rows are not trusted: a column that is
// missing or of another type reads as its default (false, 0, the empty text).
class ResearchTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool completed() const;
    void setCompleted(bool value);
    int32_t startTime() const;
    void setStartTime(int32_t value);
    int32_t updateTime() const;
    void setUpdateTime(int32_t value);
    std::string itemName() const;
    void setItemName(const std::string& value);
};

}  // namespace game
