/*
 * Builds one task entry for the quest window: the control takes its clip from the quest window's
 * own pack, keeps the quest and the task it stands for, and releases both on disposal.
 */
#include "game/view/windows/quest/TaskTargetView.h"

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/view/windows/quest/QuestWindowView.h"

namespace game {

TaskTargetView::TaskTargetView(std::shared_ptr<QuestAsset> questAsset,
                               std::shared_ptr<QuestTaskAsset> taskAsset)
    : UIControlView(QuestWindowView::SOURCE, LIBRARY_ITEM, true, false),
      _questAsset(std::move(questAsset)),
      _taskAsset(std::move(taskAsset)) {}

void TaskTargetView::dispose() {
    // Both references go before the base is disposed, so questAsset() and taskAsset() return null
    // from here on.
    _questAsset.reset();
    _taskAsset.reset();
    UIControlView::dispose();
}

}  // namespace game
