/*
 * Supplies a cached resolver that routes section events to interview handlers. apply() decides
 * whether the cached one can still serve, and build() makes a complete replacement with new
 * handlers, each tied to an event type, a status and a set of locations.
 */
#include "game/application/provider/InterviewResolverProvider.h"

#include <vector>

#include "game/model/cases/resolver/HandlersContainer.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"
#include "game/model/interviews/SectionStatusChangedInterviewInterScreenHandler.h"
#include "game/model/screens/LocationType.h"

namespace game {

std::shared_ptr<IStatusChangedResolver> InterviewResolverProvider::apply(
    platform::mvc::Injector& activeInjector) {
    // The first call finds no resolver and builds one; later calls return that same one until its
    // killMe() is true, when the next call replaces it. A caller that kept the old pointer still
    // holds the old resolver, so ask again after a renewal.
    if (!_resolver || _resolver->killMe()) _resolver = build(activeInjector);
    return _resolver;
}

std::shared_ptr<SectionStatusChangedResolver> InterviewResolverProvider::build(
    platform::mvc::Injector& injector) {
    using Locations = std::vector<const LocationType*>;
    const Locations room = {&LocationType::PLAY_ROOM};
    const Locations map = {&LocationType::MAP};
    const Locations anywhere = {&LocationType::PLAY_ROOM, &LocationType::MAP, &LocationType::LABORATORY};
    auto handlers = std::make_shared<HandlersContainer>();
    // Every call makes a separate handler, so the five calls below give five. Each is injected
    // before it is added, so the container never holds one without its dependencies.
    const auto add = [&](const EventType& type, const EventStatus& status, const Locations& locations) {
        auto handler = std::make_shared<SectionStatusChangedInterviewInterScreenHandler>(locations);
        injector.injectInto(handler);
        handlers->addHandler(SectionEvent(type, status), handler);
    };
    add(EventType::TUTORIAL_END, EventStatus::COMPLETED, room);
    add(EventType::QUEST, EventStatus::STARTED, map);
    add(EventType::QUEST, EventStatus::COMPLETED, map);
    // Task events use all three locations, unlike quest events, which use the map alone; a new
    // location for tasks belongs in the list above.
    add(EventType::TASK, EventStatus::STARTED, anywhere);
    add(EventType::TASK, EventStatus::COMPLETED, anywhere);
    return std::make_shared<SectionStatusChangedResolver>(handlers);
}

}  // namespace game
