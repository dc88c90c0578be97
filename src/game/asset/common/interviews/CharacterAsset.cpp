/*
 * Reads a character's archive path and reports its interview item kind.
 */
#include "game/asset/common/interviews/CharacterAsset.h"

#include "game/model/interviews/ItemType.h"

namespace game {

CharacterAsset::CharacterAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _src(getFirst("characterSource")) {}

// Defined here because the header only forward-declares `ItemType`; the result refers to a shared
// constant.
const ItemType& CharacterAsset::type() const {
    return ItemType::CHARACTER;
}

}  // namespace game
