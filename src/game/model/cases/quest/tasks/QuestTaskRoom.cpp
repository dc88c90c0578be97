/*
 * Plays the quest tasks that are done by winning a room, and offers the room and mode they need to
 * the rest of the game as a requirement. Registration subscribes to the plays and announces the
 * requirement; removal undoes both. Won plays reach a virtual handler, which the mode task
 * replaces to count attempts and steer the room's next mode. The attempts counter links the two
 * sides: the handler moves it, and the requirement reads it to decide whether to name a mode.
 */
#include "game/model/cases/quest/tasks/QuestTaskRoom.h"

#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfMapRoomSelected.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

QuestTaskRoom::QuestTaskRoom(std::shared_ptr<QuestAsset> questAsset,
                             std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _roomAsset(std::dynamic_pointer_cast<QuestTaskRoomAsset>(taskAsset)) {
    // A record of another class casts to null; the other methods use the record without a check.
    if (!_roomAsset)
        throw platform::core::Error("QuestTaskRoom: the task " + taskAsset->id().value_or("") +
                                    " is not read as a room task");
}

QuestTaskRoom::~QuestTaskRoom() = default;

void QuestTaskRoom::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_ntfComplete, _ntfOpened, _ntfClosed, _ntfRequireRequest, _ntfRequireAdded, _ntfRequireRemoved,
            _ntfMapRoomSelected);
    // The case being played, whose rooms the task names.
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
}

// The pointer handed out shares ownership with the one that already holds the task, so a shared
// pointer must own the task before this is called; the constructor is too early.
std::shared_ptr<IGameModeRequire> QuestTaskRoom::self() {
    return std::dynamic_pointer_cast<QuestTaskRoom>(shared_from_this());
}

void QuestTaskRoom::register_() {
    QuestTaskBase::register_();
    _onComplete = _ntfComplete->add(
        [this](const std::shared_ptr<PlayRoomCompleteParams>& params) { playRoomCompleteHandler(params); });
    // Adds the task to the list of whoever asks later, which covers listeners that were not there
    // for the announcement below.
    _onRequireRequest = _ntfRequireRequest->add(
        [this](const std::shared_ptr<std::vector<std::shared_ptr<IGameModeRequire>>>& list) {
            list->push_back(self());
        });
    // Remembers the announcement, so that remove withdraws the requirement once, and not at all
    // for a task that was never registered.
    _requireAdded = true;
    _ntfRequireAdded->dispatch(self());
    _onOpened =
        _ntfOpened->add([this](const std::shared_ptr<PlayRoomInfo>& info) { onRoomOpened(info, true); });
    _onClosed =
        _ntfClosed->add([this](const std::shared_ptr<PlayRoomInfo>& info) { onRoomOpened(info, false); });
}

void QuestTaskRoom::remove() {
    _onComplete.reset();
    _onRequireRequest.reset();
    _onOpened.reset();
    _onClosed.reset();
    if (_requireAdded) {
        _requireAdded = false;
        _ntfRequireRemoved->dispatch(self());
    }
    QuestTaskBase::remove();
}

void QuestTaskRoom::onRoomOpened(const std::shared_ptr<PlayRoomInfo>& info, bool opened) {
    if (!info || !info->roomProfile() || !info->mode()) return;
    if (!_roomAsset->isValidRoom(info->roomProfile()->roomName(), *info->mode())) return;
    // A task already done does not go back to work.
    if (opened && questTaskCompleteStatus()) return;
    // Only openings are stopped by the check above: a closing clears the in-work status even when
    // the task is done.
    setInWorkStatus(opened);
}

bool QuestTaskRoom::isValid(const PlayRoomCompleteParams& params) const {
    return params.roomProfile() &&
           _roomAsset->isValidRoom(params.roomProfile()->roomName(), params.gameMode());
}

void QuestTaskRoom::playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success() || !isValid(*params)) return;
    completeTask();
}

std::shared_ptr<RoomAsset> QuestTaskRoom::gameModeRequireRoom() const {
    const auto rooms = _roomAsset->roomList();
    // The case may be gone, or may never have been mapped; either way the task offers no room.
    const auto caseProfile = _caseProfile.lock();
    if (rooms.empty() || !caseProfile || !caseProfile->roomAssets()) return nullptr;
    return caseProfile->roomAssets()->getRoom(rooms.front());
}

const RoomGameModeType* QuestTaskRoom::gameModeRequireMode() const {
    const auto modes = _roomAsset->modeList();
    // With `maxAttempts` 3, a counter of 1 or 2 gives no mode and a counter of 3 gives the first
    // mode of the list.
    if (modes.empty() || attemptsCount() < _roomAsset->maxAttempts()) return nullptr;
    return modes.front();
}

void selectCaseRoomOnMap(const CaseProfile* caseProfile, const NtfMapRoomSelected& ntf,
                         const QuestTaskBase& task, const std::string& roomName) {
    if (caseProfile && !roomName.empty())
        for (const auto& room : caseProfile->rooms())
            if (room->roomName() == roomName) {
                // The first room with the name is sent and the search ends, so the warning below
                // is reached only without a case, a name or a match.
                ntf.dispatch(room);
                return;
            }
    platform::core::Log::warning("Quest task " + task.taskAsset()->id().value_or("") +
                                 " leads to no room of the case (\"" + roomName + "\")");
}

void QuestTaskRoom::openTask() {
    const auto rooms = _roomAsset->roomList();
    // The locked pointer is a temporary that lives until the call returns, so the case cannot be
    // destroyed while the function works with the raw pointer.
    selectCaseRoomOnMap(_caseProfile.lock().get(), *_ntfMapRoomSelected, *this,
                        rooms.empty() ? "" : rooms.front());
}

void QuestTaskRoomMode::playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->success() || !params->roomProfile()) return;
    const auto rooms = roomTaskAsset()->roomList();
    const auto& profile = params->roomProfile();
    // Only the first room of the record counts for this kind, even if the record lists more. Wins
    // elsewhere leave the counter alone.
    if (rooms.empty() || rooms.front() != profile->roomName()) return;
    if (isValid(*params)) {
        // The counter goes back before the room moves on: with `maxAttempts` above 1,
        // gameModeRequireMode already gives no mode when nextGameMode runs, though the task is not
        // yet marked done.
        setAttemptsCount(1);
        profile->nextGameMode();
        completeTask();
        return;
    }
    // Counted before the room moves on, so that the requirement is up to date by then. With
    // `maxAttempts` 3, a win in another mode at counter 2 makes it 3, and gameModeRequireMode
    // starts to name the mode.
    setAttemptsCount(attemptsCount() + 1);
    // A record without modes has nothing to keep out of the draw or to force, so the room is not
    // moved on from here.
    if (!roomTaskAsset()->modeList().empty()) profile->nextGameMode(true, roomTaskAsset());
}

}  // namespace game
