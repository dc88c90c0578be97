#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.h"

namespace game {

class DataTableType;
class TableRecord;

// One record table: its entry in the local store (key text -> row) and its type.
class DataStorageTable {
public:
    virtual ~DataStorageTable() = default;

    virtual const DataTableType& tableType() const = 0;
    // The entry itself, live.
    virtual platform::core::Value source() const = 0;
    // A new record object over the row of these key values, on every call; not injected.
    virtual std::shared_ptr<TableRecord> getRecord(
        const std::vector<platform::core::Value>& location) const = 0;
    virtual bool exists(const std::vector<platform::core::Value>& location) const = 0;
};

}  // namespace game
