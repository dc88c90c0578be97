#pragma once

#include <memory>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/tutorials/CompletionStateAsset.h"

namespace game {

// The completion states of a tutorial step ("completionState"); the step uses the first.
class CompletionStateAssetList : public AssetStorage {
public:
    CompletionStateAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                             const Location& location);
};

}  // namespace game
