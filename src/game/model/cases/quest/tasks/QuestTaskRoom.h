#pragma once

#include <memory>
#include <string>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/room/IGameModeRequire.h"

namespace game {

class CaseProfile;
class NtfGameModeRequireAdded;
class NtfGameModeRequireRemoved;
class NtfGameModeRequireRequest;
class NtfMapRoomSelected;
class NtfPlayRoomClosed;
class NtfPlayRoomComplete;
class NtfPlayRoomOpened;
class PlayRoomCompleteParams;
class PlayRoomInfo;
class PlayRoomProfile;

// Sends NtfMapRoomSelected with the case's profile of the room, which starts opening it;
// a room the case does not have (or no room) is logged for the task and nothing is sent.
void selectCaseRoomOnMap(const CaseProfile* caseProfile, const NtfMapRoomSelected& ntf,
                         const QuestTaskBase& task, const std::string& roomName);

// "room": done by a won play of its room in its mode (a task naming neither takes any
// won play). It is in work from the opening of such a room until it is done, and it
// offers the rooms its room and mode as a mode requirement while it is not done; only
// the mode task among its kinds makes a room take that mode.
class QuestTaskRoom : public QuestTaskBase, public IGameModeRequire {
public:
    QuestTaskRoom(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);
    ~QuestTaskRoom() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    // Sends NtfMapRoomSelected with the profile of the first room the task names; a task
    // naming no room of the case logs it and does nothing.
    void openTask() override;

    // True while the task is not done; it fires on the task's own trigger signal.
    ITrigger& gameModeRequireTrigger() override { return _notCompleted; }
    // The record of the room the task names, from the case; none when it names none.
    std::shared_ptr<RoomAsset> gameModeRequireRoom() const override;
    // The task's mode once the attempts have reached `maxAttempts`; none before, and
    // for a task naming no mode.
    const RoomGameModeType* gameModeRequireMode() const override;

    virtual void playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params);

protected:
    const std::shared_ptr<QuestTaskRoomAsset>& roomTaskAsset() const { return _roomAsset; }
    bool isValid(const PlayRoomCompleteParams& params) const;
    // Stops hearing completions, for a kind that is done with them.
    void stopListeningToCompletions() { _onComplete.reset(); }

private:
    // The negation of the task's completion, over the task's own signal.
    class NotCompleted final : public ITrigger {
    public:
        explicit NotCompleted(QuestTaskBase& task) : _task(task) {}
        bool triggerValue() const override { return !_task.triggerValue(); }
        TriggerSignal& triggerSignal() override { return _task.triggerSignal(); }

    private:
        QuestTaskBase& _task;
    };

    void onRoomOpened(const std::shared_ptr<PlayRoomInfo>& info, bool opened);
    std::shared_ptr<IGameModeRequire> self();

    std::shared_ptr<QuestTaskRoomAsset> _roomAsset;
    NotCompleted _notCompleted{*this};
    // Weak: the case holds its rooms, which hold this task among their requirements.
    std::weak_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<NtfPlayRoomComplete> _ntfComplete;
    std::shared_ptr<NtfPlayRoomOpened> _ntfOpened;
    std::shared_ptr<NtfPlayRoomClosed> _ntfClosed;
    std::shared_ptr<NtfGameModeRequireRequest> _ntfRequireRequest;
    std::shared_ptr<NtfGameModeRequireAdded> _ntfRequireAdded;
    std::shared_ptr<NtfGameModeRequireRemoved> _ntfRequireRemoved;
    std::shared_ptr<NtfMapRoomSelected> _ntfMapRoomSelected;
    bool _requireAdded = false;
    platform::mvc::ScopedConnection _onComplete;
    platform::mvc::ScopedConnection _onRequireRequest;
    platform::mvc::ScopedConnection _onOpened;
    platform::mvc::ScopedConnection _onClosed;
};

// "mode": done by a won play of its room in its mode. Each won play of the room in
// another mode counts an attempt and hands the task's record to the room, which leaves
// the mode out of its draw while the record blocks it; from `maxAttempts` on the room
// plays the task's mode until the task is done.
class QuestTaskRoomMode final : public QuestTaskRoom {
public:
    using QuestTaskRoom::QuestTaskRoom;

    void playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params) override;
    std::shared_ptr<QuestTaskRoomAsset> roomModeTaskAsset() const override { return roomTaskAsset(); }
    const std::shared_ptr<QuestTaskRoomAsset>& roomAsset() const { return roomTaskAsset(); }
};

}  // namespace game
