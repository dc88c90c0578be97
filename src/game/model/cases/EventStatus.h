#pragma once

#include <string_view>

#include "game/utils/Enum.h"

namespace game {

// The status of a story event: sections announce "started", "ended" and "completed";
// "used" and "received" occur only in item triggers.
class EventStatus final : public EnumOf<EventStatus> {
public:
    static const EventStatus COMPLETED;
    static const EventStatus STARTED;
    static const EventStatus ENDED;
    static const EventStatus USED;
    static const EventStatus RECEIVED;

    using EnumOf::parse;
    // The default is ignored: a name that is no event status fails as without one.
    static const EventStatus& parse(std::string_view name, const EventStatus*) { return parse(name); }

private:
    using EnumOf::EnumOf;
};

inline const EventStatus EventStatus::COMPLETED{"completed"};
inline const EventStatus EventStatus::STARTED{"started"};
inline const EventStatus EventStatus::ENDED{"ended"};
inline const EventStatus EventStatus::USED{"used"};
inline const EventStatus EventStatus::RECEIVED{"received"};

}  // namespace game
