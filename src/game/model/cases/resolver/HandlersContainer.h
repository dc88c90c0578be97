#pragma once

#include <map>
#include <memory>

#include "game/model/cases/resolver/IHandlersContainer.h"

namespace game {

class EventStatus;
class EventType;

// Handlers by event type, then by event status. The enum constants are compared by identity.
class HandlersContainer final : public IHandlersContainer {
public:
    void addHandler(const SectionEvent& event, std::shared_ptr<IStatusChangedhandler> handler) override;
    std::shared_ptr<IStatusChangedhandler> getHandler(const SectionEvent& event) const override;

private:
    std::map<const EventType*, std::map<const EventStatus*, std::shared_ptr<IStatusChangedhandler>>>
        _handlers;
};

}  // namespace game
