#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

// A table's entry: the map from key text to row, and the local store that holds it under
// the table's name. The table layer reports each change it makes so that the next flush
// writes the entry; anyone else who is handed the rows gets them through `handOut`, after
// which the store checks the entry at every flush.
class TableSource {
public:
    // Rows that belong to no store (tests, scratch tables).
    explicit TableSource(platform::core::Value rows = platform::core::Value::object());
    // The live entry `key` of a store; it must hold an object.
    TableSource(std::shared_ptr<platform::runtime::LocalStore> store, std::string key);

    const platform::core::Value& rows() const { return _rows; }
    void markChanged() const;
    // The row under `key` was created, changed or removed: the next flush writes that row.
    void markChanged(const std::string& key) const;
    platform::core::Value handOut() const;
    // A tree inside the row under `key` is handed out: the store checks that row at every
    // flush from now on.
    void handOutRow(const std::string& key) const;

private:
    platform::core::Value _rows;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::string _key;
};

}  // namespace game
