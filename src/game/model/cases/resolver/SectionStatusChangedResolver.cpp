/*
 * Forwards each section event, with its target, to the handler looked up at that moment, so a
 * handler added to the container later is used from the next event on.
 */
#include "game/model/cases/resolver/SectionStatusChangedResolver.h"

#include "game/model/cases/resolver/IHandlersContainer.h"
#include "game/model/cases/resolver/IStatusChangedhandler.h"

namespace game {

SectionStatusChangedResolver::SectionStatusChangedResolver(std::shared_ptr<IHandlersContainer> handlers)
    : _handlers(std::move(handlers)) {}

platform::core::Value SectionStatusChangedResolver::resolve(const SectionEvent& event,
                                                            const std::shared_ptr<ICaseSection>& target) {
    const std::shared_ptr<IStatusChangedhandler> handler = _handlers->getHandler(event);
    // An empty Value stands for the absent result.
    return handler ? handler->handle(event, target) : platform::core::Value();
}

}  // namespace game
