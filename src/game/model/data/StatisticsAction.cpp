/*
 * Turns one record change into the entry that the change log keeps. The constructor normalizes the
 * value, and toEntry picks the shape by method.
 */
#include "game/model/data/StatisticsAction.h"

namespace game {

using platform::core::Value;

StatisticsAction::StatisticsAction(std::string type, std::string pk, std::string action, Value value,
                                   std::string method)
    : _type(std::move(type)),
      _pk(std::move(pk)),
      _action(std::move(action)),
      _value(value.isDate() ? Value(value.asDate()) : std::move(value)),
      _method(std::move(method)) {}

// Leaves the column name empty and the value unset, since toEntry reads neither for a delete.
StatisticsAction StatisticsAction::deletion(std::string type, std::string pk) {
    return StatisticsAction(std::move(type), std::move(pk), "", Value(), DELETE);
}

Value StatisticsAction::toEntry() const {
    Value entry = Value::object();
    entry.set("@type", _type);
    entry.set("@pk", _pk);
    // A save uses the column name itself as the key.
    if (_method == DELETE)
        entry.set("@method", DELETE);
    else
        entry.set(_action, _value);
    return entry;
}

}  // namespace game
