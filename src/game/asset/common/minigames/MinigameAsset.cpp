/*
 * Keys a mini-game record by its name.
 */
#include "game/asset/common/minigames/MinigameAsset.h"

namespace game {

MinigameAsset::MinigameAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs) {
    // Runs after the base constructor, replacing its id and location; the location must end with
    // this same id.
    _id = getFirst("name", DEFAULT_NAME);
    _location = locationPrefix;
    _location.push_back(Value(*_id));
}

}  // namespace game
