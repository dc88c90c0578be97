#pragma once

#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class NtfSnetchenInWorkStatus;
class NtfSnetchenItemPurchased;
class QuestTaskSnetchenAsset;
class SnetchenAsset;

// "snetchen": done by a trade at the exchange point of its character; in work while the
// map says so for that exchange point, out of work once the trade is done.
class QuestTaskSnetchen final : public QuestTaskBase {
public:
    QuestTaskSnetchen(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

private:
    bool isMine(const std::shared_ptr<SnetchenAsset>& snetchen) const;

    std::shared_ptr<QuestTaskSnetchenAsset> _snetchenAsset;
    std::shared_ptr<NtfSnetchenInWorkStatus> _ntfInWork;
    std::shared_ptr<NtfSnetchenItemPurchased> _ntfPurchased;
    platform::mvc::ScopedConnection _onInWork;
    platform::mvc::ScopedConnection _onPurchased;
};

}  // namespace game
