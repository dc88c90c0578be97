#pragma once

#include <string>

#include "platform/core/Value.h"

namespace game {

// What the record tables need of the change log: cases that group changes, and the save
// action of a changed column, appended to the innermost open case (dropped when none is
// open). The change log installs itself when it starts; until then nothing is logged.
class IChangeLog {
public:
    virtual ~IChangeLog() = default;

    virtual void startCase(const std::string& eventType, const platform::core::Value& args) = 0;
    virtual void endCase(const std::string& eventType) = 0;
    virtual void addSave(const std::string& table, const std::string& pk, const std::string& column,
                         const platform::core::Value& value) = 0;

    static IChangeLog* current();
    static void install(IChangeLog* log);
};

}  // namespace game
