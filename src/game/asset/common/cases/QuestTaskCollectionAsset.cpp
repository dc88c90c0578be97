/*
 * Lets the base read the common task data, then adds collectionID, which is "" rather than none
 * when the entry lacks it.
 */
#include "game/asset/common/cases/QuestTaskCollectionAsset.h"

namespace game {

QuestTaskCollectionAsset::QuestTaskCollectionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                   const Location& locationPrefix,
                                                   const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _collectionID(*getFirst("collectionID", "")) {}

}  // namespace game
