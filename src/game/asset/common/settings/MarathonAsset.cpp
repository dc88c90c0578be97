/*
 * Reads the login chain from the `marathon` member of the payload, flattening each day's nested
 * item into one plain record.
 */
#include "game/asset/common/settings/MarathonAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

namespace {

std::string textOf(const platform::core::Value& value) {
    return value.isNullish() ? std::string() : value.toText();
}

}  // namespace

MarathonAsset::MarathonAsset(std::shared_ptr<AssetEnvironment> env, const Value& payload)
    : AssetItem(std::move(env), payload.get("marathon")),
      _resumeCost(getFirstInt("resumeCost", 0)),
      _showAfterQuest(AssetValues::texts(getPropertyList("showAfterQuest"))) {
    const Value days = source().get("reward");
    // Without a list of days the rewards stay empty.
    if (!days.isList()) return;
    for (const Value& entry : days.asList()) {
        // The reward item is the first element of `item`, its name under `value`.
        const Value items = entry.get("item");
        // An item written as a single object, not in a list, is used as it is.
        const Value item = items.isList() ? items.at(0) : items;
        // An entry is added even when its fields are missing, so positions keep matching day
        // numbers.
        _rewards.push_back(
            {textOf(entry.get("day")), textOf(item.get("value")), item.get("count").toInt32()});
    }
}

}  // namespace game
