/*
 * Turns a record's trigger into event parameters, reading type, status and value separately so
 * that each falls back to its own default.
 */
#include "game/asset/common/cases/EventParamsReader.h"

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetValues.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

using platform::core::Value;

namespace {

// Unwraps a list first and an object second, so "v", ["v", "w"], {"value": "v"} and [{"value":
// "v"}] all give "v".
std::optional<std::string> valueText(const AssetItem& record, const Value& trigger) {
    Value element = trigger.isList() ? trigger.at(0) : trigger;
    if (element.isObject()) element = element.get("value");
    // A list or object still left after the unwrapping counts as no value, like a false-like one.
    if (AssetItem::isFalseLike(element) || element.isList() || element.isObject()) return std::nullopt;
    std::string text = element.toText();
    if (text.find('{') != std::string::npos) text = record.env()->getTextItem(text)->render();
    return text;
}

}  // namespace

EventParams EventParamsReader::read(const AssetItem& record, const EventType& defaultType,
                                    const EventStatus& defaultStatus,
                                    const std::optional<std::string>& defaultValue, std::string_view key) {
    const Value trigger = record.source().get(key);
    const auto type = AssetValues::memberText(trigger, "type");
    const auto status = AssetValues::memberText(trigger, "status");
    auto value = valueText(record, trigger);
    // Only an absent value takes the default: a template that renders to empty text still counts
    // as present.
    return EventParams(type ? EventType::parse(*type) : defaultType,
                       status ? EventStatus::parse(*status) : defaultStatus, value ? value : defaultValue);
}

}  // namespace game
