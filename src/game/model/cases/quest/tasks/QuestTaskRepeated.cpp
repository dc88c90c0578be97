/*
 * Counts won plays in the one room that the repeated quest names and completes the task once the
 * counter passes the asset's count. The room is looked up at registration and kept in _roomId,
 * which every later play is compared with. The counter lives in the task's record, so progress
 * carries over between registrations.
 */
#include "game/model/cases/quest/tasks/QuestTaskRepeated.h"

#include "game/asset/common/cases/QuestTaskRepeatedAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

QuestTaskRepeated::QuestTaskRepeated(std::shared_ptr<QuestAsset> questAsset,
                                     std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _repeatedAsset(std::dynamic_pointer_cast<QuestTaskRepeatedAsset>(taskAsset)) {
    if (!_repeatedAsset)
        throw platform::core::Error("QuestTaskRepeated: the task " + taskAsset->id().value_or("") +
                                    " is not read as a repeated task");
}

void QuestTaskRepeated::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_ntfComplete);
}

void QuestTaskRepeated::register_() {
    QuestTaskBase::register_();
    // Null when the quest asset is of another type; then no room is read.
    const auto* quest = dynamic_cast<const RepeatedQuestAsset*>(questAsset().get());
    try {
        if (quest) _roomId = quest->room();
    } catch (const platform::core::Error& e) {
        // A failure to find the room is logged and not passed on, so the task is still registered,
        // only without a room to count in.
        platform::core::Log::warning("QuestTaskRepeated: " + e.message());
    }
    if (_roomId.empty())
        platform::core::Log::warning("QuestTaskRepeated: the task " + taskAsset()->id().value_or("") +
                                     " has no room of a repeated quest's run; no play counts for it");
    _onComplete =
        _ntfComplete->add([this](const std::shared_ptr<PlayRoomCompleteParams>& p) { onComplete(p); });
    // The stored counter may already be past the count from earlier plays, so the condition is
    // tested without waiting for a new one.
    check();
}

void QuestTaskRepeated::remove() {
    _onComplete.reset();
    QuestTaskBase::remove();
}

void QuestTaskRepeated::onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success() || !params->roomProfile() || _roomId.empty()) return;
    if (params->roomProfile()->roomName() != _roomId) return;
    setAttemptsCount(attemptsCount() + 1);
    check();
}

void QuestTaskRepeated::check() {
    // The comparison is strict: with a count of 3, a counter of 3 leaves the task open and 4
    // completes it.
    if (attemptsCount() > _repeatedAsset->count()) completeTask();
}

}  // namespace game
