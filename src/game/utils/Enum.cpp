/*
 * Keeps one table of values per enumeration class, filled by the constructors and scanned by the
 * parse functions. Values must be constructed before a lookup can find them.
 */
#include "game/utils/Enum.h"

#include <unordered_map>

#include "game/utils/PlaceholderText.h"
#include "platform/core/Error.h"
#include "platform/mvc/TypeName.h"

namespace game {

Enum::Table& Enum::table(std::type_index enumClass) {
    // Built on first use, so values may register during static initialisation.
    static std::unordered_map<std::type_index, Table> tables;
    // References to map elements survive rehashing, so the table reference cached by tableOf stays
    // valid as other enumerations are added.
    auto [it, created] = tables.try_emplace(enumClass);
    if (created) it->second.printedName = platform::mvc::shortTypeName(enumClass);
    return it->second;
}

Enum::Enum(std::type_index enumClass, std::string name, int order) : _name(std::move(name)), _order(order) {
    Table& values = table(enumClass);
    // The check runs before the value is added, so it cannot find itself; two equal names would
    // leave the second unreachable by parse.
    if (findOrNull(values, _name))
        throw platform::core::Error("Enum " + values.printedName + " has two values named \"" + _name + "\"");
    // The table stores a bare pointer and has no removal, so the value must outlive every lookup.
    values.values.push_back(this);
}

const Enum* Enum::findOrNull(const Table& table, std::string_view value) {
    for (const Enum* held : table.values)
        if (held->_name == value) return held;
    return nullptr;
}

const Enum& Enum::find(const Table& table, std::string_view value) {
    if (const Enum* found = findOrNull(table, value)) return *found;
    throw platform::core::MessageError(
        fillPlaceholders("Value %s not exists in %s", {value, table.printedName}));
}

}  // namespace game
