/*
 * Stateless helpers that turn configuration values into plain texts and lists, shift dates by days
 * and fetch localized texts.
 */
#include "game/asset/common/AssetValues.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/AssetItem.h"
#include "game/model/text/LocalizationController.h"
#include "platform/core/Clock.h"

namespace game {

// Null and absent values are dropped, so positions in the result may differ from those in
// `values`.
std::vector<std::string> AssetValues::texts(const std::vector<Value>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const Value& value : values)
        if (!value.isNullish()) out.push_back(value.toText());
    return out;
}

// A list comes back whole, false-like elements included: [0] gives one entry, a bare 0 none.
std::vector<AssetValues::Value> AssetValues::entries(const Value& value) {
    if (value.isList()) return value.asList();
    if (AssetItem::isFalseLike(value)) return {};
    return {value};
}

std::optional<std::string> AssetValues::memberText(const Value& object, std::string_view name) {
    const Value* member = object.find(name);
    if (!member || AssetItem::isFalseLike(*member)) return std::nullopt;
    return member->toText();
}

int64_t AssetValues::addLocalDays(const platform::core::Clock& clock, int64_t epochMs, double days) {
    // Beyond a million years either way a date means nothing; the bound keeps the day
    // count inside the calendar's integer fields.
    constexpr double LIMIT = 400000000;
    if (!std::isfinite(days)) return epochMs;
    platform::core::LocalTime local = clock.toLocal(epochMs);
    // The fraction is cut towards zero: 1.9 adds one day, -1.9 takes one off. The day field moves
    // rather than the milliseconds, so it can leave the month's range, and `fromLocal` has to
    // accept that.
    local.day += static_cast<int>(std::clamp(std::trunc(days), -LIMIT, LIMIT));
    return clock.fromLocal(local);
}

std::string AssetValues::localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    // Without a controller the key itself comes back behind the NO_KEY_FOUND mark, so callers get
    // a text even then.
    return texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

}  // namespace game
