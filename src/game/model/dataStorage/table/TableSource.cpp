/*
 * Pairs a table's rows with the store that keeps them; without a store the change reports do
 * nothing and handOut returns the rows directly.
 */
#include "game/model/dataStorage/table/TableSource.h"

#include "platform/runtime/LocalStore.h"

namespace game {

TableSource::TableSource(platform::core::Value rows) : _rows(std::move(rows)) {}

// _rows is declared first, so it reads store and key before the later initialisers move them away;
// the field order must stay.
TableSource::TableSource(std::shared_ptr<platform::runtime::LocalStore> store, std::string key)
    : _rows(store->getTracked(key)), _store(std::move(store)), _key(std::move(key)) {}

void TableSource::markChanged() const {
    if (_store) _store->markChanged(_key);
}

void TableSource::markChanged(const std::string& key) const {
    if (_store) _store->markChanged(_key, key);
}

void TableSource::handOutRow(const std::string& key) const {
    if (_store) _store->watchMember(_key, key);
}

platform::core::Value TableSource::handOut() const {
    return _store ? _store->get(_key) : _rows;
}

}  // namespace game
