#include "game/utils/Enum.h"

#include "game/utils/PlaceholderText.h"
#include "platform/core/Error.h"
#include "platform/mvc/TypeName.h"

namespace game {

Enum::Table& Enum::table(std::type_index enumClass) {
    // Built on first use, so values may register during static initialisation.
    static std::unordered_map<std::type_index, Table> tables;
    auto [it, created] = tables.try_emplace(enumClass);
    if (created) it->second.printedName = platform::mvc::shortTypeName(enumClass);
    return it->second;
}

Enum::Enum(std::type_index enumClass, std::string name, int order) : _name(std::move(name)), _order(order) {
    Table& values = table(enumClass);
    if (!values.values.emplace(_name, this).second)
        throw platform::core::Error("Enum " + values.printedName + " has two values named \"" + _name + "\"");
}

const Enum* Enum::findOrNull(const Table& table, std::string_view value) {
    const auto it = table.values.find(value);
    return it == table.values.end() ? nullptr : it->second;
}

const Enum& Enum::find(const Table& table, std::string_view value) {
    if (const Enum* found = findOrNull(table, value)) return *found;
    throw platform::core::MessageError(
        fillPlaceholders("Value %s not exists in %s", {value, table.printedName}));
}

}  // namespace game
