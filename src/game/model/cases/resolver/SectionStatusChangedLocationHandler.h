#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/cases/resolver/IStatusChangedhandler.h"
#include "platform/mvc/Injector.h"

namespace game {

class EventParams;

// Opens the map's locations that wait for a story quest's event: every closed location
// whose trigger has the event's kind and status and whose target ids are each reached
// by the quest's path (case skipped) in the quest-id order. So a location missed earlier
// opens with the next event of its kind. A side quest opens nothing.
//
// The case is taken from the injector at each event: the resolver outlives the case that
// was open when it was made.
class SectionStatusChangedLocationHandler final : public IStatusChangedhandler {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_injector); }

    // Always none.
    platform::core::Value handle(const SectionEvent& event,
                                 const std::shared_ptr<ICaseSection>& target) override;

    // Whether a trigger waits for that event of the section with that path.
    static bool matches(const EventParams& trigger, const SectionEvent& event,
                        const std::vector<std::string>& path);

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
