#pragma once

#include <memory>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;

// Writes the server's full progress into the record tables: for every column the server
// sends, its value replaces the local one; other columns and rows stay. Nothing is
// logged. A bad row is traced and skipped. The store is flushed when the write ends, so
// the progress is on disk together with the token that the server sends with it.
class WriteProgressToStorage {
public:
    // Members of the progress that stand beside the tables.
    static constexpr const char* NOT_TABLES[] = {"payment", "purchase", "progress", "gift"};

    void inject(platform::mvc::Injector& in) { in.fill(_dataStorage); }
    void execute(const platform::core::Value& progress);

private:
    void writeRow(const std::string& tableName, const platform::core::Value& row);

    std::shared_ptr<DataStorage> _dataStorage;
};

}  // namespace game
