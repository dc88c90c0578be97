/*
 * Extends the side quest with one optional text, read through the base once that has taken over
 * the source.
 */
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"

namespace game {

CharacterQuestAsset::CharacterQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                         const Location& locationPrefix, const Arguments& customArgs)
    : SideQuestAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _character(getFirst("character")) {}

}  // namespace game
