/*
 * Redraws one task's icon, check mark and progress text from the current models instead of
 * adjusting them step by step. inject() gathers the view and models, completed() draws once and
 * then subscribes to the task completion signal, and the signal triggers a redraw whichever task
 * it was sent for. A task may belong to the case or to the side quests, so refresh() consults both
 * where they are mapped.
 */
#include "game/view/windows/quest/TaskTargetMediator.h"

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskItemAsset.h"
#include "game/asset/common/cases/QuestTaskRepeatedAsset.h"
#include "game/asset/common/cases/QuestTaskRoomItemAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/QuestTaskPuzzlePiece.h"
#include "game/model/cases/quest/tasks/QuestTaskRepeated.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/windows/quest/TaskTargetView.h"

namespace game {

namespace {

std::string ofTotal(int32_t have, int32_t total) {
    return std::to_string(have) + "/" + std::to_string(total);
}

}  // namespace

std::string TaskTargetMediator::countText(const QuestTaskAsset& task, bool completed, int32_t owned,
                                          const IQuestTask* running) {
    // The stock is not capped while the task is open: 7 owned of 5 required reads "7/5". Once
    // completed it reads "5/5", even if the items have since been spent.
    if (const auto* item = dynamic_cast<const QuestTaskItemAsset*>(&task); item && item->item()) {
        const int32_t required = item->item()->count();
        return ofTotal(completed ? required : owned, required);
    }
    if (const auto* repeated = dynamic_cast<const QuestTaskRepeatedAsset*>(&task)) {
        // A null `running` casts to null, so neither cast of it needs a check beforehand.
        const auto* counting = dynamic_cast<const QuestTaskRepeated*>(running);
        if (completed) return ofTotal(repeated->count(), repeated->count());
        // Without its running task the row shows nothing done.
        return counting ? ofTotal(counting->currentAttempt(), repeated->count()) : "0/1";
    }
    // A puzzle piece task counts the pieces held, while it runs.
    if (const auto* pieces = dynamic_cast<const QuestTaskPuzzlePiece*>(running);
        pieces && pieces->requestedCount() > 0) {
        const int32_t total = pieces->requestedCount();
        return ofTotal(completed ? total : pieces->currentCount(), total);
    }
    // Tasks without a count end here, as does a puzzle piece task that is not running or requests
    // 0 pieces.
    return completed ? "1/1" : "0/1";
}

void TaskTargetMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfQuestTaskCompleted);
    fillIfMapped(in, _sideQuests);
    fillIfMapped(in, _items);
    // Kept for the lookup in refresh(), so the injector has to outlive the subscription.
    _injector = &in;
}

void TaskTargetMediator::completed() {
    UIControlMediator::completed();
    refresh();
    _taskCompleted = _ntfQuestTaskCompleted->add([this](const std::shared_ptr<IQuestTask>&) { refresh(); });
}

void TaskTargetMediator::refresh() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& task = _view->taskAsset();
    if (!clip || !task) return;
    // Looked up anew at each refresh, so the row follows the profile mapped at that moment.
    const auto caseProfile =
        _injector->hasMapping<CaseProfile>() ? _injector->getInstance<CaseProfile>() : nullptr;
    const bool done = (caseProfile && caseProfile->taskIsCompleted(task)) ||
                      (_sideQuests && _sideQuests->taskIsCompleted(task));
    // Children are walked from the last to the first because a removal shifts the indexes after
    // it.
    if (auto* image =
            dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("item_image"))) {
        // The previous icon goes; the image's skin (its frame and mask) stays.
        for (int i = image->numChildren() - 1; i >= 0; --i)
            if (dynamic_cast<const TaskIconView*>(image->getChildAt(i).get())) image->removeChildAt(i, true);
        image->addChild(std::make_shared<TaskIconView>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(image->sharedSelf()), task));
    }
    if (auto* check = clip->getChildByName("check")) check->setVisible(done);
    const auto* item = dynamic_cast<const QuestTaskItemAsset*>(task.get());
    // Stays 0 for a task without an item or item id, or without a mapped ItemsController.
    const int32_t owned = item && item->item() && item->item()->itemID() && _items
                              ? _items->getItemCount(*item->item()->itemID())
                              : 0;
    // Side quests answer first; the case is asked only when they have no such running task.
    std::shared_ptr<IQuestTask> running = _sideQuests ? _sideQuests->getTask(task) : nullptr;
    if (!running && caseProfile) running = caseProfile->getTask(task);
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("item_count_txt")))
        count->setText(countText(*task, done, owned, running.get()));
}

void TaskTargetMediator::destroy() {
    // The handler captures `this`, so it is disconnected before the base class tears down.
    _taskCompleted.reset();
    UIControlMediator::destroy();
}

}  // namespace game
