#include "game/model/cases/quest/tasks/QuestTaskType.h"

#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "platform/core/Log.h"

namespace game {

// No kind has its own play yet: each task is the base task, which keeps its record and
// answers the task lists but never completes by itself.
std::shared_ptr<QuestTaskBase> QuestTaskType::createActorInstance(
    const std::shared_ptr<QuestAsset>& quest, const std::shared_ptr<QuestTaskAsset>& task) const {
    auto made = std::make_shared<QuestTaskBase>(quest, task);
    std::string path;
    for (const std::string& part : made->location()) path += (path.empty() ? "" : ":") + part;
    platform::core::Log::info("QuestTaskType: the kind \"" + name() + "\" has no task of its own yet; " +
                              path + " is a base task, which never completes by itself");
    return made;
}

}  // namespace game
