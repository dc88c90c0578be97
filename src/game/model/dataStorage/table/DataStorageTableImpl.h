/*
 * Pairs the stored rows of one table with its type and delegates record making and key building to
 * that type.
 */
#pragma once

#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/TableSource.h"

namespace game {

class DataStorageTableImpl : public DataStorageTable {
public:
    DataStorageTableImpl(TableSource source, const DataTableType& type);

    const DataTableType& tableType() const override { return _type; }
    platform::core::Value source() const override { return _source.handOut(); }
    std::shared_ptr<TableRecord> getRecord(const std::vector<platform::core::Value>& location) const override;
    bool exists(const std::vector<platform::core::Value>& location) const override;

private:
    TableSource _source;
    // A reference, so the type must outlive the table. The types are static constants.
    const DataTableType& _type;
};

}  // namespace game
