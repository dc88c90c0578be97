#pragma once

#include <string>

#include "platform/core/Value.h"

namespace game {

// One logged change: a column saved, or a record deleted. `type` is the table name, or
// "gift", "claim" or "purchase" for a credited server entry.
class StatisticsAction {
public:
    static constexpr const char* SAVE = "save";
    static constexpr const char* DELETE = "delete";

    // A date value is kept as its time in milliseconds.
    StatisticsAction(std::string type, std::string pk, std::string action, platform::core::Value value,
                     std::string method = SAVE);
    // A delete of the record `pk` of `type`.
    static StatisticsAction deletion(std::string type, std::string pk);

    const std::string& type() const { return _type; }
    const std::string& pk() const { return _pk; }
    const std::string& action() const { return _action; }
    const platform::core::Value& value() const { return _value; }
    const std::string& method() const { return _method; }

    // {"@type", "@pk", column: value} for a save, {"@type", "@pk", "@method": "delete"} for a delete.
    platform::core::Value toEntry() const;

private:
    std::string _type;
    std::string _pk;
    std::string _action;
    platform::core::Value _value;
    std::string _method;
};

}  // namespace game
