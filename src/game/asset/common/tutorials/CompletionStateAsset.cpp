/*
 * Reads the "condition" and "highlight" entries of one record, lets the kind of each entry pick
 * the class that builds it, and keeps both results.
 */
#include "game/asset/common/tutorials/CompletionStateAsset.h"

#include "game/model/tutorials/ConditionType.h"
#include "game/model/tutorials/HighLightType.h"

namespace game {

CompletionStateAsset::CompletionStateAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                           const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs) {
    const Value condition = this->source().get("condition");
    // The kind is parsed from the raw entry because it must be known before an object of its class
    // can be made.
    _conditionAsset = ConditionType::parse(ConditionType::kindName(condition))
                          .assetClass()(this->env(), condition, locationPrefix);
    const Value highlight = this->source().get("highlight");
    _higliteAsset = HighLightType::parse(HighLightType::kindName(highlight))
                        .assetClass()(this->env(), highlight, locationPrefix);
}

}  // namespace game
