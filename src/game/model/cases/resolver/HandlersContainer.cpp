/*
 * Stores handlers in a two-level map keyed by the addresses of an event's type and status, so a
 * lookup succeeds only with the very objects used at registration, not with equal copies.
 */
#include "game/model/cases/resolver/HandlersContainer.h"

#include "game/model/cases/resolver/SectionEvent.h"

namespace game {

void HandlersContainer::addHandler(const SectionEvent& event,
                                   std::shared_ptr<IStatusChangedhandler> handler) {
    _handlers[&event.eventType()][&event.eventStatus()] = std::move(handler);
}

std::shared_ptr<IStatusChangedhandler> HandlersContainer::getHandler(const SectionEvent& event) const {
    // Looks up with find, which leaves the map unchanged, where operator[] would insert an empty
    // entry.
    const auto byType = _handlers.find(&event.eventType());
    if (byType == _handlers.end()) return nullptr;
    const auto byStatus = byType->second.find(&event.eventStatus());
    return byStatus == byType->second.end() ? nullptr : byStatus->second;
}

}  // namespace game
