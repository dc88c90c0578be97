/*
 * Turns each won play either into the end of the task or into one more attempt. Apart from the
 * plays, a subscription watches for an anomaly being cleared from one of the task's rooms and
 * remembers it in _banished, which the next valid win reads. The code both listens to and
 * dispatches the same notification, so the order of unsubscribing and dispatching matters.
 */
#include "game/model/cases/quest/tasks/QuestTaskAnomaly.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskAnomaly::QuestTaskAnomaly(std::shared_ptr<QuestAsset> questAsset,
                                   std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskRoom(std::move(questAsset), taskAsset),
      _anomalyAsset(std::dynamic_pointer_cast<QuestTaskAnomalyAsset>(taskAsset)) {
    if (!_anomalyAsset)
        throw platform::core::Error("QuestTaskAnomaly: the task " + taskAsset->id().value_or("") +
                                    " is not read as an anomaly task");
}

void QuestTaskAnomaly::inject(platform::mvc::Injector& in) {
    QuestTaskRoom::inject(in);
    in.fill(_openedRoom, _ntfSetAnomaly);
}

void QuestTaskAnomaly::register_() {
    QuestTaskRoom::register_();
    _onSetAnomaly = _ntfSetAnomaly->add(
        [this](const std::string& room, const AnomalyStack* anomaly) { onSetAnomaly(room, anomaly); });
}

void QuestTaskAnomaly::remove() {
    _onSetAnomaly.reset();
    QuestTaskRoom::remove();
}

void QuestTaskAnomaly::onSetAnomaly(const std::string& roomName, const AnomalyStack* anomaly) {
    // Null stands for a cleared room. The anomaly that countAttempt sends is never null, so the
    // task's own dispatch stops here.
    if (anomaly) return;
    const auto rooms = _anomalyAsset->roomList();
    if (std::find(rooms.begin(), rooms.end(), roomName) == rooms.end()) return;
    _banished = true;
    _onSetAnomaly.reset();
}

void QuestTaskAnomaly::finish() {
    setAttemptsCount(1);
    completeTask();
    stopListeningToCompletions();
    _onSetAnomaly.reset();
}

void QuestTaskAnomaly::playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success() || !params->roomProfile()) return;
    const bool valid = isValid(*params);
    if (_banished && valid) {
        finish();
        return;
    }
    // The anomaly of the play is the one the opened room had when it opened.
    const auto& info = _openedRoom->info();
    const AnomalyStack* anomaly = info ? info->anomaly() : nullptr;
    const std::string opened =
        info && info->roomProfile() ? info->roomProfile()->roomName() : params->roomProfile()->roomName();
    const auto rooms = _anomalyAsset->roomList();
    // Tested before validity: a win in the first listed room, opened without an anomaly, counts as
    // an attempt even if isValid refused it.
    if (!anomaly && !rooms.empty() && opened == rooms.front()) {
        countAttempt(opened);
        return;
    }
    if (!valid) return;
    if (anomaly && anomaly->name() == _anomalyAsset->anomalyName()) {
        finish();
        // finish has already dropped the subscription, so clearing the room here does not come
        // back through onSetAnomaly and set _banished.
        _ntfSetAnomaly->dispatch(opened, nullptr);
        return;
    }
    countAttempt(opened);
}

// Raises the counter first, then compares. With maxAttempts 3, the play that takes it from 2 to 3
// already sends the anomaly, and so does the next one, from 3 to 4.
void QuestTaskAnomaly::countAttempt(const std::string& roomName) {
    setAttemptsCount(attemptsCount() + 1);
    if (attemptsCount() >= _anomalyAsset->maxAttempts())
        _ntfSetAnomaly->dispatch(roomName, &AnomalyStack::parse(_anomalyAsset->anomalyName()));
}

}  // namespace game
