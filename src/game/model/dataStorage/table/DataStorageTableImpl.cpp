/*
 * Joins a table's stored rows to its type, which builds both the records and the key texts.
 */
#include "game/model/dataStorage/table/DataStorageTableImpl.h"

#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

DataStorageTableImpl::DataStorageTableImpl(TableSource source, const DataTableType& type)
    : _source(std::move(source)), _type(type) {}

std::shared_ptr<TableRecord> DataStorageTableImpl::getRecord(
    const std::vector<platform::core::Value>& location) const {
    return _type.createRecord(_source, location);
}

// Looks up the joined key text without making a record. A wrong number of key values throws.
bool DataStorageTableImpl::exists(const std::vector<platform::core::Value>& location) const {
    return _source.rows().has(_type.createPrimaryKeys(location));
}

}  // namespace game
