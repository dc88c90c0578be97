#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/cases/QuestItemAssetList.h"

namespace game {

class QuestTaskAssetList;

// A quest: its tasks, what it gives, unlocks and locks when it completes, and after
// which quest it starts.
class QuestAsset : public AssetItem {
public:
    // One item given when the quest completes.
    struct QuestReward {
        std::string name;
        int32_t count;
    };

    QuestAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
               const Arguments& customArgs = Value());
    ~QuestAsset() override;

    const std::shared_ptr<QuestTaskAssetList>& tasks() const { return _tasks; }
    const std::vector<QuestReward>& questRewards() const { return _questRewards; }
    const std::shared_ptr<QuestItemAssetList>& questUnlockItem() const { return _questUnlockItem; }
    const std::shared_ptr<QuestItemAssetList>& questLockItem() const { return _questLockItem; }
    // Experience and soft currency given on completion, as texts ("0" when absent).
    const std::string& questRewardExp() const { return _questRewardExp; }
    const std::string& questRewardMoney() const { return _questRewardMoney; }
    // The quest after whose completion this one starts; "" means the one before it in
    // the list (the first quest starts with its case).
    const std::string& unlockAfterId() const { return _unlockAfterId; }

private:
    std::shared_ptr<QuestTaskAssetList> _tasks;
    std::vector<QuestReward> _questRewards;
    std::shared_ptr<QuestItemAssetList> _questUnlockItem;
    std::shared_ptr<QuestItemAssetList> _questLockItem;
    std::string _questRewardExp;
    std::string _questRewardMoney;
    std::string _unlockAfterId;
};

}  // namespace game
