#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"

namespace game {

// The character quests ("characterQuest" of the common project file), under "side_case".
class CharacterQuestAssetList : public AssetStorage {
public:
    CharacterQuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);
};

}  // namespace game
