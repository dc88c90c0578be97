#pragma once

#include <memory>
#include <string>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class NtfPlayRoomComplete;
class PlayRoomCompleteParams;
class QuestTaskRepeatedAsset;

// "repeated": the task of a repeated side quest, done after `count` won plays (any mode)
// of the room its quest's current run names. Never in work.
class QuestTaskRepeated final : public QuestTaskBase {
public:
    QuestTaskRepeated(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    // Takes the room of its quest's run, then is done at once when its counter already
    // went past `count`.
    void register_() override;
    void remove() override;

    // The won plays counted so far.
    int32_t currentAttempt() const { return attemptsCount() - 1; }
    const std::string& roomId() const { return _roomId; }
    void setRoomId(std::string value) { _roomId = std::move(value); }

private:
    void onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params);
    void check();

    std::shared_ptr<QuestTaskRepeatedAsset> _repeatedAsset;
    std::string _roomId;
    std::shared_ptr<NtfPlayRoomComplete> _ntfComplete;
    platform::mvc::ScopedConnection _onComplete;
};

}  // namespace game
