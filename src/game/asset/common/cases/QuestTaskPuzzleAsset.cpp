/*
 * Adds puzzleID to the common task data; a task without one holds "", not an empty optional.
 */
#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"

namespace game {

QuestTaskPuzzleAsset::QuestTaskPuzzleAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                           const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _puzzleID(*getFirst("puzzleID", "")) {}

}  // namespace game
