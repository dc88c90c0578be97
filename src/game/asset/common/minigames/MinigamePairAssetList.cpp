/*
 * Builds every "minigame" element as pair-game settings, whichever game it describes.
 */
#include "game/asset/common/minigames/MinigamePairAssetList.h"

namespace game {

MinigamePairAssetList::MinigamePairAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                             const Value& source)
    : AssetStorage(env, source, "minigame", kind<MinigamePairAsset>()) {}

}  // namespace game
