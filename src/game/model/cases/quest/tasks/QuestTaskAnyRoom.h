#pragma once

#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class NtfPlayRoomComplete;
class PlayRoomCompleteParams;
class QuestTaskRoomAsset;

// "anyroom": done by the won play, in any room and mode, on which its attempts counter
// (one more per won play) has reached `maxAttempts`. In work from its registration.
class QuestTaskAnyRoom final : public QuestTaskBase {
public:
    QuestTaskAnyRoom(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

private:
    void onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params);

    std::shared_ptr<QuestTaskRoomAsset> _roomAsset;
    std::shared_ptr<NtfPlayRoomComplete> _ntfComplete;
    platform::mvc::ScopedConnection _onComplete;
};

}  // namespace game
