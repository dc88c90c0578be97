#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/interviews/EventParams.h"

namespace game {

class AssetItem;
class EventStatus;
class EventType;

// Reads a story-event trigger of a record (`onEvent`, or the key a record kind names).
// `type` and `status` are plain members of the single object under the key (a list has
// none, so both take their defaults); the value is read like any text of the record:
// the first element of a list, the object's `value` member, rendered when it holds a
// template. An object without `value` has no value of its own (its text form names no
// target) and takes the default. Each part that is missing takes the default of the
// record's kind; a present type or status that names no kind fails with the string
// enum's message.
class EventParamsReader {
public:
    static EventParams read(const AssetItem& record, const EventType& defaultType,
                            const EventStatus& defaultStatus, const std::optional<std::string>& defaultValue,
                            std::string_view key = "onEvent");
};

}  // namespace game
