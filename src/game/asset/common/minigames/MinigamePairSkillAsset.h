#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"

namespace game {

// The item packs of the pair game for one room skill level; the game loads one of them
// at random.
class MinigamePairSkillAsset : public AssetItem {
public:
    MinigamePairSkillAsset(std::shared_ptr<AssetEnvironment> env, Value source);

    int32_t level() const { return _level; }
    std::vector<std::string> links() const { return _links; }

private:
    int32_t _level;
    std::vector<std::string> _links;
};

}  // namespace game
