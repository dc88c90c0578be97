/*
 * Listens to finished plays and counts the won ones in the task's stored attempts counter,
 * whatever the room. The counter as it stood before a win decides whether that win completes the
 * task.
 */
#include "game/model/cases/quest/tasks/QuestTaskAnyRoom.h"

#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskAnyRoom::QuestTaskAnyRoom(std::shared_ptr<QuestAsset> questAsset,
                                   std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _roomAsset(std::dynamic_pointer_cast<QuestTaskRoomAsset>(taskAsset)) {
    if (!_roomAsset)
        throw platform::core::Error("QuestTaskAnyRoom: the task " + taskAsset->id().value_or("") +
                                    " is not read as a room task");
}

void QuestTaskAnyRoom::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_ntfComplete);
}

void QuestTaskAnyRoom::register_() {
    QuestTaskBase::register_();
    _onComplete =
        _ntfComplete->add([this](const std::shared_ptr<PlayRoomCompleteParams>& p) { onComplete(p); });
    // The in-work flag is not part of the record and starts false in a new object, so it is raised
    // again at registration unless the record is already completed.
    if (!questTaskCompleteStatus()) setInWorkStatus(true);
}

void QuestTaskAnyRoom::remove() {
    _onComplete.reset();
    QuestTaskBase::remove();
}

void QuestTaskAnyRoom::onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success()) return;
    // Compared before the increment: with maxAttempts 3 and a counter at 0, three wins bring it to
    // 3 and the fourth completes the task.
    if (attemptsCount() >= _roomAsset->maxAttempts()) completeTask();
    setAttemptsCount(attemptsCount() + 1);
}

}  // namespace game
