#pragma once

#include <memory>
#include <vector>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class CaseProfile;
class ItemsController;
class NtfMapRoomSelected;
class NtfPlayRoomComplete;
class NtfRoomInited;
class DefaultRoomController;
class PlayRoomCompleteParams;
class QuestTaskItemAsset;

// "item": collects a quest item that drops in its rooms. Every `attempts`-th won play of
// one of its drop rooms (any mode) gives one item and records it on the play as a quest
// drop; the task is done once the player holds at least `count` of it. In work from the
// start of a play of its first room until it is done.
class QuestTaskRoomItem final : public QuestTaskBase {
public:
    QuestTaskRoomItem(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    // Sends NtfMapRoomSelected with the room of the quest's first item task.
    void openTask() override;

    // The records of the quest's item tasks, in the quest's order.
    const std::vector<std::shared_ptr<QuestTaskItemAsset>>& questTaskItemAsset() const { return _itemTasks; }

private:
    int32_t held() const;
    bool holdsEnough() const;
    void onRoomInited(const std::shared_ptr<DefaultRoomController>& controller);
    void onComplete(const std::shared_ptr<PlayRoomCompleteParams>& params);

    std::shared_ptr<QuestTaskItemAsset> _itemAsset;
    std::vector<std::shared_ptr<QuestTaskItemAsset>> _itemTasks;
    std::shared_ptr<ItemsController> _items;
    std::weak_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<NtfRoomInited> _ntfInited;
    std::shared_ptr<NtfPlayRoomComplete> _ntfComplete;
    std::shared_ptr<NtfMapRoomSelected> _ntfMapRoomSelected;
    platform::mvc::ScopedConnection _onInited;
    platform::mvc::ScopedConnection _onComplete;
};

}  // namespace game
