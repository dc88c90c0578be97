/*
 * Hands out table and record objects over the local store and announces readiness once. A concrete
 * storage fills _tableData and calls complete. Tables are made on first request and cached, while
 * records are made anew on each call. The record handlers throw here until a subclass overrides
 * them.
 */
#include "game/model/dataStorage/AbstractDataStorage.h"

#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/table/DataStorageTableImpl.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"

namespace game {

void AbstractDataStorage::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _recordAdded, _recordRemoved, _recordUpdate);
}

std::shared_ptr<DataStorageTable> AbstractDataStorage::getTable(const DataTableType& tableType) {
    // Keyed by the type's address, so a caller must pass the DataTableType constant itself, not a
    // copy.
    auto cached = _tables.find(&tableType);
    if (cached != _tables.end()) return cached->second;
    if (!_tableData)
        throw platform::core::Error("The data storage has no local store yet: table " + tableType.name());
    const platform::core::Value entry = _tableData->getTracked(tableType.name());
    // An undefined entry means a table not stored yet, so it is created without a log line.
    if (!entry.isObject()) {
        if (!entry.isUndefined())
            // Not a table: it cannot be read as rows, so it is replaced; the log keeps it.
            platform::core::Log::error("data storage: the entry \"" + tableType.name() +
                                       "\" was no table and is replaced by an empty one; it held " +
                                       entry.toJson());
        _tableData->set(tableType.name(), platform::core::Value::object());
    }
    auto table = std::make_shared<DataStorageTableImpl>(TableSource(_tableData, tableType.name()), tableType);
    // Cached before injection, so a request for this table made during injection finds this object
    // instead of building a second one.
    _tables.emplace(&tableType, table);
    if (_injector) _injector->injectInto(*table);
    return table;
}

std::shared_ptr<TableRecord> AbstractDataStorage::getRecord(const DataSource& source) {
    // The downcast holds because the factories in DataTableType make TableRecordImpl objects.
    auto record = std::static_pointer_cast<TableRecordImpl>(
        getTable(source.dataStorageTable())->getRecord(source.dataStorageLocation()));
    if (_injector) _injector->injectInto(*record);
    return record;
}

void AbstractDataStorage::onRecordAdded(const std::shared_ptr<TableRecord>&) {
    throw NotImplementsError();
}

void AbstractDataStorage::onRecordRemoved(const std::shared_ptr<TableRecord>&) {
    throw NotImplementsError();
}

void AbstractDataStorage::onRecordUpdate(const std::shared_ptr<TableRecord>&, const std::string&,
                                         const platform::core::Value&) {
    throw NotImplementsError();
}

void AbstractDataStorage::complete() {
    if (_ready) return;
    // Set before the dispatch, so a listener that asks for readiness already sees true.
    _ready = true;
    _signal.dispatch(this);
}

}  // namespace game
