/*
 * Builds one asset per `skillLevel` entry at construction and finds them by level.
 */
#include "game/asset/common/minigames/MinigamePairAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

MinigamePairAsset::MinigamePairAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : MinigameAsset(std::move(env), std::move(source), locationPrefix, customArgs) {
    // Uses the base's record and environment, as both parameters were moved away above.
    for (const Value& entry : AssetValues::entries(this->source().get("skillLevel")))
        _skillLevels.push_back(std::make_shared<MinigamePairSkillAsset>(this->env(), entry));
}

// Scans in record order for an exact level; there is no fallback to a nearby one.
std::shared_ptr<MinigamePairSkillAsset> MinigamePairAsset::getSkillAsset(int32_t level) const {
    for (const auto& entry : _skillLevels)
        if (entry->level() == level) return entry;
    return nullptr;
}

}  // namespace game
