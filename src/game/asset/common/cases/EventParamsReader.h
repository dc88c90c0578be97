#pragma once

#include <optional>
#include <string>

#include "game/model/interviews/EventParams.h"

namespace game {

class AssetItem;
class EventStatus;
class EventType;

// Reads the story-event trigger `onEvent` of a record. `type` and `status` are plain
// members of the `onEvent` object; `value` is read like any text of the record (the
// first element of a list, rendered when it holds a template). Each part that is missing
// takes the default of the record's kind; a present type or status that names no kind
// fails with the string enum's message.
class EventParamsReader {
public:
    static EventParams read(const AssetItem& record, const EventType& defaultType,
                            const EventStatus& defaultStatus, const std::optional<std::string>& defaultValue);
};

}  // namespace game
