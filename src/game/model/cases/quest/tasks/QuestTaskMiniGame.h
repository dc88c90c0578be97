#pragma once

#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class NtfMiniGameComplited;
class OpenedRoom;

// "minigame": done by a won mini-game while the opened room is the task's room. The
// mini-game opening puts it in work. A game of that room completed without counting (on
// another picture than the task's location) uses up one attempt, up to `maxAttempts`.
class QuestTaskMiniGame final : public QuestTaskBase {
public:
    using QuestTaskBase::QuestTaskBase;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    // The collections window and the mini-game lead there themselves.
    void openTask() override {}

private:
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<NtfMiniGameComplited> _ntfComplited;
    platform::mvc::ScopedConnection _onComplited;
};

}  // namespace game
