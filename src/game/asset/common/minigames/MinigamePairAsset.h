#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/asset/common/minigames/MinigameAsset.h"
#include "game/asset/common/minigames/MinigamePairSkillAsset.h"

namespace game {

// The pair game's settings: item packs by room skill level.
class MinigamePairAsset : public MinigameAsset {
public:
    MinigamePairAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::vector<std::shared_ptr<MinigamePairSkillAsset>>& skillLevels() const { return _skillLevels; }
    // The first entry of that level; none when no entry serves it.
    std::shared_ptr<MinigamePairSkillAsset> getSkillAsset(int32_t level) const;

private:
    std::vector<std::shared_ptr<MinigamePairSkillAsset>> _skillLevels;
};

}  // namespace game
