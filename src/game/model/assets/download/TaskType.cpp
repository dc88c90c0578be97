/*
 * Defines the request sources, pairing a task factory's key with a captureless lambda that picks
 * the data root.
 */
#include "game/model/assets/download/TaskType.h"

#include "game/model/Environment.h"

namespace game {

const TaskType TaskType::INTERNAL{"task_factory_internal",
                                  [](const Environment& env) { return env.internalDataRoot(); }};
// Shares INTERNAL's root, so a relative address means the same place for storing and for reading.
const TaskType TaskType::INTERNAL_STORE{"task_factory_internal_store",
                                        [](const Environment& env) { return env.internalDataRoot(); }};
const TaskType TaskType::WEB{"task_factory_web", [](const Environment& env) { return env.localDataRoot(); }};
const TaskType TaskType::PLATFORM{"task_factory_platform",
                                  [](const Environment& env) { return env.data_root(); }};

}  // namespace game
