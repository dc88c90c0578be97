/*
 * Reads a skill level's entry once, at construction; a missing "level" counts as 1, and the links
 * come from the "itemsPackSrc" property list.
 */
#include "game/asset/common/minigames/MinigamePairSkillAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

MinigamePairSkillAsset::MinigamePairSkillAsset(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)),
      _level(getFirstInt("level", 1)),
      _links(AssetValues::texts(getPropertyList("itemsPackSrc"))) {}

}  // namespace game
