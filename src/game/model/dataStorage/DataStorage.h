#pragma once

#include <memory>

#include "game/utils/trigger/ITrigger.h"

namespace game {

class DataSource;
class DataStorageTable;
class DataTableType;
class TableRecord;

// Typed access to the record tables of the local store. As a trigger it turns true, once,
// when the storage is ready.
class DataStorage : public ITrigger {
public:
    virtual bool dataStorageReady() const = 0;
    // The one table object of the type.
    virtual std::shared_ptr<DataStorageTable> getTable(const DataTableType& tableType) = 0;
    // A new, injected record object over the source's row.
    virtual std::shared_ptr<TableRecord> getRecord(const DataSource& source) = 0;
};

}  // namespace game
