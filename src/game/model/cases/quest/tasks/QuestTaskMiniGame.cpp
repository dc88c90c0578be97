/*
 * Reacts to the end of a mini-game by completing the task or using up an attempt. The notification
 * says only whether the game was won, so the room is taken from the opened room at that moment.
 */
#include "game/model/cases/quest/tasks/QuestTaskMiniGame.h"

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfMiniGameComplited.h"

namespace game {

void QuestTaskMiniGame::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_openedRoom, _ntfComplited);
}

void QuestTaskMiniGame::register_() {
    QuestTaskBase::register_();
    _onComplited = _ntfComplited->add([this](bool won) {
        const auto& info = _openedRoom->info();
        const auto profile = info ? info->roomProfile() : nullptr;
        if (!profile || profile->roomName() != taskAsset()->roomID()) return;
        if (won) {
            completeTask();
            return;
        }
        // A game played to its end on another picture is one attempt used up.
        const auto asset = std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(taskAsset());
        // The counter stops at the limit: with maxAttempts 3 it goes from 0 to 3 and further lost
        // games leave it there. An asset of another type has no limit to read, so only wins matter
        // for it.
        if (asset && !questTaskCompleteStatus() && attemptsCount() < asset->maxAttempts())
            setAttemptsCount(attemptsCount() + 1);
    });
}

void QuestTaskMiniGame::remove() {
    _onComplited.reset();
    QuestTaskBase::remove();
}

}  // namespace game
