#include "game/model/tutorials/ConditionType.h"

#include "game/asset/common/AssetValues.h"

namespace game {

std::string ConditionType::kindName(const Value& condition) {
    return AssetValues::memberText(condition, "type").value_or("");
}

}  // namespace game
