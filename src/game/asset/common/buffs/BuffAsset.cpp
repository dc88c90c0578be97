/*
 * Reads a buff's fields once, at construction, with a fallback for nearly all of them.
 */
#include "game/asset/common/buffs/BuffAsset.h"

namespace game {

// `completeReward` has no default, so a missing one stays an empty optional instead of the text
// "none". `maxCount` is read as a whole number although the field is a double, so it holds no
// fraction.
BuffAsset::BuffAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _name(getFirst("name", "none")),
      _description(getFirst("description", "none").value_or("none")),
      _type(getFirst("type", "none").value_or("none")),
      _icon(getFirst("icon", "none").value_or("none")),
      _gemImageSrc(getFirst("gemImageSrc", "none").value_or("none")),
      _endless(getFirstBool("endless", false)),
      _power(getFirstNum("power", 0)),
      _duration(getFirstNum("duration", -1)),
      _maxCount(getFirstInt("maxCount", 1)),
      _buffClass(getFirst("class", "none").value_or("none")),
      _completeReward(getFirst("completeReward")) {}

}  // namespace game
