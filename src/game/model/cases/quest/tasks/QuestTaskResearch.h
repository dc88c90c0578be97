#pragma once

#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class CraftItem;
class NtfCraftRemoved;
class NtfNotHOGRoomClosed;
class NtfNotHOGRoomOpened;
class PlayRoomProfile;
class QuestTaskResearchAsset;

// "research", "craft": done when a research of its target blueprint is taken from a
// laboratory slot; in work while the task's laboratory is open.
class QuestTaskResearch final : public QuestTaskBase {
public:
    QuestTaskResearch(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

private:
    bool isMyRoom(const std::shared_ptr<PlayRoomProfile>& room) const;
    void onCraftRemoved(const std::shared_ptr<CraftItem>& research);

    std::shared_ptr<QuestTaskResearchAsset> _researchAsset;
    std::shared_ptr<NtfCraftRemoved> _ntfCraftRemoved;
    std::shared_ptr<NtfNotHOGRoomOpened> _ntfRoomOpened;
    std::shared_ptr<NtfNotHOGRoomClosed> _ntfRoomClosed;
    platform::mvc::ScopedConnection _onCraftRemoved;
    platform::mvc::ScopedConnection _onRoomOpened;
    platform::mvc::ScopedConnection _onRoomClosed;
};

}  // namespace game
