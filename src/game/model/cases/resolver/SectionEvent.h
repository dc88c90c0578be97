#pragma once

#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// What happened to a case section: the kind of event and its status.
class SectionEvent {
public:
    SectionEvent(const EventType& eventType, const EventStatus& eventStatus)
        : _eventType(&eventType), _eventStatus(&eventStatus) {}

    const EventType& eventType() const { return *_eventType; }
    const EventStatus& eventStatus() const { return *_eventStatus; }

private:
    const EventType* _eventType;
    const EventStatus* _eventStatus;
};

}  // namespace game
