/*
 * Reads the two archive paths of a town; each is optional, so a caller must check before using it.
 */
#include "game/asset/common/gameLocations/TownAsset.h"

namespace game {

TownAsset::TownAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _src(getFirst("src")),
      _animationSrc(getFirst("animation_src")) {}

}  // namespace game
