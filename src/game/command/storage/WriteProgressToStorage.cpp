/*
 * Walks the server's progress table by table and hands each row to writeRow, which finds the
 * record by its split key and copies the columns the table knows. Exceptions are caught per row,
 * so one bad row does not stop those after it. The store is flushed once at the end, even when the
 * progress is not an object.
 */
#include "game/command/storage/WriteProgressToStorage.h"

#include <string_view>
#include <vector>

#include "game/GlobalConst.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

// Cuts the key at each colon and keeps empty parts: "12:ab" gives "12" and "ab", "a:" gives "a"
// and an empty part, and an empty key gives one empty part.
std::vector<Value> splitKey(const std::string& pk) {
    std::vector<Value> keys;
    size_t start = 0;
    while (true) {
        const size_t colon = pk.find(':', start);
        keys.emplace_back(pk.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return keys;
        start = colon + 1;
    }
}

bool isNotTable(const std::string& name) {
    for (const char* member : WriteProgressToStorage::NOT_TABLES)
        if (name == member) return true;
    return false;
}

}  // namespace

void WriteProgressToStorage::execute(const Value& progress) {
    if (progress.isObject()) {
        for (const auto& [name, rows] : progress.asObject()) {
            if (isNotTable(name)) continue;
            // An empty list is no order to clear the table: its local rows stay as they are.
            if (!rows.isList() || rows.size() == 0) continue;
            for (const Value& row : rows.asList()) writeRow(name, row);
        }
    }
    // The records come straight from the tables and announce nothing, so nobody else
    // would schedule the flush.
    platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME)->flush();
}

void WriteProgressToStorage::writeRow(const std::string& tableName, const Value& row) {
    try {
        const DataTableType* type = DataTableType::parse(tableName, nullptr);
        if (!type) throw platform::core::MessageError("no table named " + tableName);
        if (!row.isObject() || !row.has("@pk") || row.get("@pk").isNullish())
            throw platform::core::MessageError("a row without \"@pk\"");
        // The record is looked up before a column is touched, so a key the table refuses leaves
        // the row's values unwritten.
        const auto record = _dataStorage->getTable(*type)->getRecord(splitKey(row.get("@pk").toText()));
        for (const auto& [column, value] : row.asObject())
            if (type->checkColumnInTable(column)) record->setValueFromServer(column, value);
    } catch (const std::exception& e) {
        // Both kinds: an Error from the tables (a wrong key count), a message from here.
        platform::core::trace("WriteProgressToStorage: a row of " + tableName + " is left out (" + e.what() +
                              "): " + row.toJson());
    }
}

}  // namespace game
