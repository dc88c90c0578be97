/*
 * Reads a highlight's kind, message and target ids from its record.
 */
#include "game/asset/common/tutorials/HighliteAsset.h"

#include "game/asset/common/AssetValues.h"
#include "game/model/tutorials/HighLightType.h"

namespace game {

// The kind is parsed from this->source() because the `source` parameter has already been moved
// into the base.
HighliteAsset::HighliteAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix)
    : AssetItem(std::move(env), std::move(source), locationPrefix),
      _type(&HighLightType::parse(HighLightType::kindName(this->source()))),
      _message(*getFirst("message", "")),
      _items(AssetValues::texts(getPropertyList("id"))) {}

}  // namespace game
