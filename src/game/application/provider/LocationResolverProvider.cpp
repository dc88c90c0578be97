/*
 * Supplies one resolver for quest events, built at the first request and kept for the provider's
 * lifetime. Unlike the interview provider it has no renewal check, so its handlers keep what the
 * first asking injector gave them.
 */
#include "game/application/provider/LocationResolverProvider.h"

#include "game/model/cases/resolver/HandlersContainer.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/cases/resolver/SectionStatusChangedLocationHandler.h"
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"

namespace game {

std::shared_ptr<IStatusChangedResolver> LocationResolverProvider::apply(
    platform::mvc::Injector& activeInjector) {
    if (_resolver) return _resolver;
    auto handlers = std::make_shared<HandlersContainer>();
    // The loop runs twice, once for STARTED and once for COMPLETED, and gives each status its own
    // handler under the QUEST type; other event types get none here.
    for (const EventStatus* status : {&EventStatus::STARTED, &EventStatus::COMPLETED}) {
        auto handler = std::make_shared<SectionStatusChangedLocationHandler>();
        activeInjector.injectInto(handler);
        handlers->addHandler(SectionEvent(EventType::QUEST, *status), handler);
    }
    // Stored only after both handlers are in place, so if an injection throws, nothing is cached
    // and the next request builds afresh.
    _resolver = std::make_shared<SectionStatusChangedResolver>(handlers);
    return _resolver;
}

}  // namespace game
