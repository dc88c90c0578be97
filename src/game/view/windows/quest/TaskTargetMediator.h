#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class CaseProfile;
class IQuestTask;
class ItemsController;
class NtfQuestTaskCompleted;
class QuestTaskAsset;
class SideQuests;
class TaskTargetView;

// Fills one task of the quest window's row, again at every task completion: the task's
// icon, the check mark of a completed task and its progress.
class TaskTargetMediator : public UIControlMediator {
public:
    // The progress of the task: what the player has of what it asks, "/", what it asks.
    // `owned` is the count of an item task's item; `running` the running task, when any.
    static std::string countText(const QuestTaskAsset& task, bool completed, int32_t owned,
                                 const IQuestTask* running);

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void refresh();

    std::shared_ptr<TaskTargetView> _view;
    std::shared_ptr<NtfQuestTaskCompleted> _ntfQuestTaskCompleted;
    std::shared_ptr<SideQuests> _sideQuests;
    std::shared_ptr<ItemsController> _items;
    platform::mvc::Injector* _injector = nullptr;
    platform::mvc::ScopedConnection _taskCompleted;
};

}  // namespace game
