/*
 * Leaves the reading of the record to the HighliteAsset constructor and adds no fields of its own.
 */
#include "game/asset/common/tutorials/UIHighlightAsset.h"

namespace game {

UIHighlightAsset::UIHighlightAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                   const Location& locationPrefix)
    : HighliteAsset(std::move(env), std::move(source), locationPrefix) {}

}  // namespace game
