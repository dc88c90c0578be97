/*
 * Builds a quest in one pass: its tasks, its rewards, the unlock and lock items, then the plain
 * texts.
 */
#include "game/asset/common/cases/QuestAsset.h"

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetValues.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"

namespace game {

QuestAsset::QuestAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                       const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs) {
    // The base took over both parameters by move, so the body reads them through the accessors.
    // The task list receives a quest still under construction: rewards, item lists and texts are
    // not filled in yet, so its constructor must not rely on them.
    _tasks = std::make_shared<QuestTaskAssetList>(this->env(), this->source(), *this);

    // Reward entries are taken as they stand: a count written as 0 gives nothing.
    for (const Value& entry : AssetValues::entries(this->source().get("questReward"))) {
        // An entry without an item still adds a reward, with an empty name.
        const Value item = entry.get("itemID");
        std::string name = item.isNullish() ? std::string() : item.toText();
        if (name.find('{') != std::string::npos) name = this->env()->getTextItem(name)->render();
        const Value count = entry.get("count");
        // A left-out count means 1, while a written 0 stays 0.
        _questRewards.push_back({std::move(name), count.isUndefined() ? 1 : count.toInt32()});
    }

    _questUnlockItem = std::make_shared<QuestItemAssetList>(this->env(), this->source(), "unlockItem");
    _questLockItem = std::make_shared<QuestItemAssetList>(this->env(), this->source(), "lockItem");
    _questRewardExp = *getFirst("rewardExp", "0");
    _questRewardMoney = *getFirst("rewardMoney", "0");
    _unlockAfterId = *getFirst("unlockAfterId", "");
}

QuestAsset::~QuestAsset() = default;

}  // namespace game
