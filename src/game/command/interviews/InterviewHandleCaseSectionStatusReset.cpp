#include "game/command/interviews/InterviewHandleCaseSectionStatusReset.h"

#include "game/model/cases/resolver/SectionStatusChangedResolver.h"

namespace game {

void InterviewHandleCaseSectionStatusReset::execute() {
    // Only the resolver that its provider builds can be renewed.
    if (const auto resolver = std::dynamic_pointer_cast<SectionStatusChangedResolver>(_resolver))
        resolver->setKillMe(true);
}

}  // namespace game
