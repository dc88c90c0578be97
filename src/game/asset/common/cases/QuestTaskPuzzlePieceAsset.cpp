/*
 * Lets the base read the common task data, then adds the id of the puzzle whose piece is wanted,
 * with "" for a missing one.
 */
#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"

namespace game {

QuestTaskPuzzlePieceAsset::QuestTaskPuzzlePieceAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                     const Location& locationPrefix,
                                                     const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _puzzleID(*getFirst("puzzleID", "")) {}

}  // namespace game
