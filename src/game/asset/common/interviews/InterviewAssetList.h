#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/interviews/InterviewAsset.h"

namespace game {

// The interviews ("dialog") of a project file: the side interviews of the common file,
// or a case's own.
class InterviewAssetList : public AssetStorage {
public:
    InterviewAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<InterviewAsset> getInterviewAsset(const std::string& name) const {
        return getAs<InterviewAsset>(name);
    }
};

}  // namespace game
