/*
 * Forwards its arguments to HighliteAsset, which reads the record; no further keys are read here.
 */
#include "game/asset/common/tutorials/ItemHighliteAsset.h"

namespace game {

ItemHighliteAsset::ItemHighliteAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix)
    : HighliteAsset(std::move(env), std::move(source), locationPrefix) {}

}  // namespace game
