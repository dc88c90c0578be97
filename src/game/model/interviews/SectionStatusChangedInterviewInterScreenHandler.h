#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/cases/resolver/IStatusChangedhandler.h"
#include "platform/mvc/Injector.h"

namespace game {

class CaseProfile;
class CommonAssets;
class CurrentScreen;
class EventParams;
class Interview;
class InterviewAsset;
class InterviewAssetList;
class LocationType;

// Queues the story interviews that wait for a section event: every interview of the
// case, then every side interview, each in its list's order, whose trigger has the
// event's kind and status and whose target ids are the first ids of the section's path
// after its case. A match that is not completed becomes a request for the interview
// screen before entering any of the handler's locations. A match already waiting in the
// screen queue is not queued again: a second event for the same interview would play it
// twice.
//
// The case, the screen queue and the common data are those of the moment it is injected:
// a handler serves one case.
class SectionStatusChangedInterviewInterScreenHandler final : public IStatusChangedhandler {
public:
    explicit SectionStatusChangedInterviewInterScreenHandler(std::vector<const LocationType*> locations);
    ~SectionStatusChangedInterviewInterScreenHandler() override;

    void inject(platform::mvc::Injector& in);

    // Always none.
    platform::core::Value handle(const SectionEvent& event,
                                 const std::shared_ptr<ICaseSection>& target) override;

    // Whether a trigger waits for that event of the section with that path (its first
    // element, the case or the side quests' group, is never compared).
    static bool matches(const EventParams& trigger, const SectionEvent& event,
                        const std::vector<std::string>& path);

    const std::vector<const LocationType*>& locations() const { return _locations; }
    // None when no case was current at injection.
    const std::shared_ptr<CaseProfile>& caseProfile() const { return _caseProfile; }

private:
    void queueMatches(const InterviewAssetList* list, const SectionEvent& event,
                      const std::vector<std::string>& path);
    void queue(const std::shared_ptr<InterviewAsset>& record);
    bool waiting(const Interview& interview) const;

    std::vector<const LocationType*> _locations;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<CommonAssets> _commonAssets;
};

}  // namespace game
