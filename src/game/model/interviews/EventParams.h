#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class EventStatus;
class EventType;

// A parsed story-event trigger: the event kind and status that start some content, and
// the target, ids joined by ":" (a quest id, then a task id, ...).
class EventParams {
public:
    EventParams(const EventType& event, const EventStatus& status, std::optional<std::string> targetID);

    const EventType& event() const { return *_event; }
    const EventStatus& status() const { return *_status; }
    const std::optional<std::string>& targetID() const { return _targetID; }
    // The target split at every ":"; empty when there is no target or it is empty.
    std::vector<std::string> location() const { return _location; }

private:
    const EventType* _event;
    const EventStatus* _status;
    std::optional<std::string> _targetID;
    std::vector<std::string> _location;
};

}  // namespace game
