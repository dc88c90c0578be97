#pragma once

#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"

namespace game {

// The reward of one day of the login chain.
struct MarathonDayAsset {
    std::string day;
    std::string item;
    int32_t count = 0;
};

// The daily login chain, under `marathon` of the common payload.
class MarathonAsset : public AssetItem {
public:
    MarathonAsset(std::shared_ptr<AssetEnvironment> env, const Value& payload);

    // Hard currency that resumes a broken chain.
    int32_t resumeCost() const { return _resumeCost; }
    // Quests whose completion opens the login-chain window.
    const std::vector<std::string>& showAfterQuest() const { return _showAfterQuest; }
    // The reward of day n is the n-th entry.
    const std::vector<MarathonDayAsset>& rewards() const { return _rewards; }

private:
    int32_t _resumeCost;
    std::vector<std::string> _showAfterQuest;
    std::vector<MarathonDayAsset> _rewards;
};

}  // namespace game
