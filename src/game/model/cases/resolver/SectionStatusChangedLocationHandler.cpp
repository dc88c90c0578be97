/*
 * Turns a section event into opened map locations. The handler walks the current case's locations,
 * tests each closed one's trigger with the static matcher, and activates those that pass.
 */
#include "game/model/cases/resolver/SectionStatusChangedLocationHandler.h"

#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/location/GameLocation.h"
#include "game/utils/NewMath.h"

namespace game {

platform::core::Value SectionStatusChangedLocationHandler::handle(
    const SectionEvent& event, const std::shared_ptr<ICaseSection>& target) {
    // The mapping is tested before getInstance below, so an event that arrives while no case is
    // mapped ends here.
    if (!target || !_injector->hasMapping<CaseProfile>()) return {};
    if (const auto quest = std::dynamic_pointer_cast<Quest>(target); quest && quest->isSideQuest()) return {};
    const auto caseProfile = _injector->getInstance<CaseProfile>();
    const std::vector<std::string> path = target->location();
    // Locations already active are skipped, so a repeated event does not activate them again.
    for (const auto& location : caseProfile->locations())
        if (!location->active() && matches(location->locationAsset()->eventParams(), event, path))
            location->activate(true);
    return {};
}

bool SectionStatusChangedLocationHandler::matches(const EventParams& trigger, const SectionEvent& event,
                                                  const std::vector<std::string>& path) {
    // Type and status are compared by address, as in the handlers container.
    if (&trigger.status() != &event.eventStatus() || &trigger.event() != &event.eventType()) return false;
    const std::vector<std::string> parts = trigger.location();
    // Without this check a trigger with no target ids would pass the loop untested and match every
    // section.
    if (parts.empty()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The path's first element is the case.
        if (i + 1 >= path.size() || NewMath::compareQuestsId(path[i + 1], parts[i]) < 0) return false;
    }
    return true;
}

}  // namespace game
