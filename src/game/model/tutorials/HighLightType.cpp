/*
 * Reads a highlight's kind name through the same member lookup that conditions use.
 */
#include "game/model/tutorials/HighLightType.h"

#include "game/asset/common/AssetValues.h"

namespace game {

std::string HighLightType::kindName(const Value& highlight) {
    return AssetValues::memberText(highlight, "type").value_or("");
}

}  // namespace game
