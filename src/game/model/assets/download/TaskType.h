#pragma once

#include <string>

#include "game/utils/Enum.h"

namespace game {

class Environment;

// Where a request's file comes from: the name is the key of the task factory that
// makes its load task, and the data root is what a relative address hangs from.
class TaskType final : public EnumOf<TaskType> {
public:
    // Reads from the storage folder.
    static const TaskType INTERNAL;
    // Writes into the storage folder.
    static const TaskType INTERNAL_STORE;
    // Fetches from the asset server.
    static const TaskType WEB;
    // The platform's own source: the asset server on the web, the storage folder elsewhere.
    static const TaskType PLATFORM;

    // Computed from the environment at every call.
    std::string dataRoot(const Environment& environment) const { return _dataRoot(environment); }

private:
    using Rule = std::string (*)(const Environment&);
    TaskType(std::string name, Rule rootRule) : EnumOf(std::move(name)), _dataRoot(rootRule) {}

    Rule _dataRoot;
};

}  // namespace game
