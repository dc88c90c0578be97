#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/tutorials/ConditionAsset.h"
#include "game/asset/common/tutorials/HighliteAsset.h"

namespace game {

// How a tutorial step completes: a condition paired with a highlight, each read by the
// record class of its own kind and built with the step's location. Both are required: a
// missing one has no kind name and fails as an unknown kind does.
class CompletionStateAsset : public AssetItem {
public:
    CompletionStateAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                         const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::shared_ptr<ConditionAsset>& conditionAsset() const { return _conditionAsset; }
    const std::shared_ptr<HighliteAsset>& higliteAsset() const { return _higliteAsset; }

private:
    std::shared_ptr<ConditionAsset> _conditionAsset;
    std::shared_ptr<HighliteAsset> _higliteAsset;
};

}  // namespace game
