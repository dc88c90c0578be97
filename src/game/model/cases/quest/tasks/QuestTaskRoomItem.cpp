/*
 * Collects a quest item by counting won plays in the item's drop rooms and adding the item to the
 * inventory when the counter is full. The inventory decides whether the task is done, so items
 * gained in other ways count as well. It is looked at on registration and again around each
 * counted play. The attempts counter only spaces the drops and starts again at 1 after each one.
 */
#include "game/model/cases/quest/tasks/QuestTaskRoomItem.h"

#include <algorithm>

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/cases/QuestTaskItemAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/QuestTaskRoom.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/roomMode/DefaultRoomController.h"
#include "game/notify/NtfMapRoomSelected.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfRoomInited.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

QuestTaskRoomItem::QuestTaskRoomItem(std::shared_ptr<QuestAsset> questAsset,
                                     std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(questAsset, taskAsset),
      _itemAsset(std::dynamic_pointer_cast<QuestTaskItemAsset>(taskAsset)) {
    if (!_itemAsset)
        throw platform::core::Error("QuestTaskRoomItem: the task " + taskAsset->id().value_or("") +
                                    " is not read as an item task");
    // Gathers the item records of the whole quest, not just this task's, because openTask leads to
    // the room of the first one. The quest's record is read here, which is why it was copied and
    // not moved into the base.
    if (const auto& tasks = questAsset->tasks())
        for (const auto& record : tasks->list())
            if (auto item = std::dynamic_pointer_cast<QuestTaskItemAsset>(record)) _itemTasks.push_back(item);
}

void QuestTaskRoomItem::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_items, _ntfInited, _ntfComplete, _ntfMapRoomSelected);
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
}

int32_t QuestTaskRoomItem::held() const {
    const auto& id = _itemAsset->item()->itemID();
    // A record without an item id counts as holding none, and the inventory is not asked.
    return id ? _items->getItemCount(*id) : 0;
}

// At least the count: a player holding more (a second drop room, a gift) is done too.
bool QuestTaskRoomItem::holdsEnough() const {
    // The id is tested first, otherwise a task without an item and with a count of 0 would pass as
    // done.
    return _itemAsset->item()->itemID() && held() >= _itemAsset->item()->count();
}

void QuestTaskRoomItem::register_() {
    QuestTaskBase::register_();
    if (questTaskCompleteStatus()) return;
    if (!_itemAsset->item()->itemID()) {
        platform::core::Log::warning("QuestTaskRoomItem: the task " + taskAsset()->id().value_or("") +
                                     " names no item to collect; it cannot be done");
        return;
    }
    // Items gained before the task was registered can finish it at once, and then no subscription
    // is made.
    if (holdsEnough()) {
        completeTask();
        return;
    }
    _onInited = _ntfInited->add(
        [this](const std::shared_ptr<DefaultRoomController>& controller) { onRoomInited(controller); });
    _onComplete = _ntfComplete->add(
        [this](const std::shared_ptr<PlayRoomCompleteParams>& params) { onComplete(params); });
}

void QuestTaskRoomItem::remove() {
    _onInited.reset();
    _onComplete.reset();
    QuestTaskBase::remove();
}

void QuestTaskRoomItem::openTask() {
    // A later item task of the quest also opens the first one's room; its own room is used only
    // when the list is empty.
    const std::string room = _itemTasks.empty() ? _itemAsset->room() : _itemTasks.front()->room();
    selectCaseRoomOnMap(_caseProfile.lock().get(), *_ntfMapRoomSelected, *this, room);
}

void QuestTaskRoomItem::onRoomInited(const std::shared_ptr<DefaultRoomController>& controller) {
    if (controller && controller->profile() && controller->profile()->roomName() == _itemAsset->room() &&
        !questTaskCompleteStatus())
        setInWorkStatus(true);
}

void QuestTaskRoomItem::onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success() || !params->roomProfile() || questTaskCompleteStatus()) return;
    const auto drops = _itemAsset->roomsDrop();
    if (std::find(drops.begin(), drops.end(), params->roomProfile()->roomName()) == drops.end()) return;
    // The items may have come from elsewhere since the last look. The task then ends without a
    // further drop and without touching the counter.
    if (holdsEnough()) {
        completeTask();
        return;
    }
    // The counter runs from 1 to `attempts`: the play that reaches it drops the item.
    if (attemptsCount() >= _itemAsset->item()->attempts()) {
        // With `attempts` 3, two wins move the counter from 1 to 2 and from 2 to 3, and the third
        // win comes here. The id can be read without a test because register_ subscribes only when
        // there is one.
        const std::string& item = *_itemAsset->item()->itemID();
        _items->addItem(item, 1);
        params->addQuestItemDrop(item);
        setAttemptsCount(1);
    } else {
        setAttemptsCount(attemptsCount() + 1);
    }
    // Looks again after the drop, so the play that gives the last item also completes the task.
    if (holdsEnough()) completeTask();
}

}  // namespace game
