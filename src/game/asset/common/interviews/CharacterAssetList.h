#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/interviews/CharacterAsset.h"

namespace game {

// The characters of a case ("character" of the case's project file), under the case's
// location. A parent list, when given, is asked for ids that this one lacks.
class CharacterAssetList : public AssetStorage {
public:
    CharacterAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                       const Location& location, std::shared_ptr<AssetStorage> parent = nullptr);

    std::shared_ptr<CharacterAsset> getCharacterAsset(const std::string& name) const {
        return getAs<CharacterAsset>(name);
    }
};

}  // namespace game
