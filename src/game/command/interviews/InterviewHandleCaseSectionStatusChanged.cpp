/*
 * Forwards the event and its section unchanged to the injected resolver, which inject() must fill
 * before execute() runs.
 */
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"

#include "game/model/cases/resolver/IStatusChangedResolver.h"

namespace game {

void InterviewHandleCaseSectionStatusChanged::execute(const SectionEvent& event,
                                                      const std::shared_ptr<ICaseSection>& section) {
    _resolver->resolve(event, section);
}

}  // namespace game
