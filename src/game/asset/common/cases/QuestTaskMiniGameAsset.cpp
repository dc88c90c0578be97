/*
 * Adds the mini-game's room, attempts and animated item to the common task data; maxAttempts falls
 * back to 1, while the two texts stay none when absent.
 */
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"

namespace game {

QuestTaskMiniGameAsset::QuestTaskMiniGameAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _locationID(getFirst("locationID")),
      _maxAttempts(getFirstInt("maxAttempts", 1)),
      _animateItem(getFirst("animateItem")) {}

}  // namespace game
