/*
 * Answers a section's status change by queueing interview screens. handle() runs the case's list
 * and then the side list through queueMatches(), which filters with matches() and hands each hit
 * to queue(). The handler remembers nothing between events: whether an interview is over comes
 * from its dialog row, and whether it is pending comes from the screen queue.
 */
#include "game/model/interviews/SectionStatusChangedInterviewInterScreenHandler.h"

#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/resolver/ICaseSection.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/interviews/Interview.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/queue/inter/IntermediateScreenDisplayParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenParamImpl.h"
#include "platform/core/Log.h"

namespace game {

SectionStatusChangedInterviewInterScreenHandler::SectionStatusChangedInterviewInterScreenHandler(
    std::vector<const LocationType*> locations)
    : _locations(std::move(locations)) {}

SectionStatusChangedInterviewInterScreenHandler::~SectionStatusChangedInterviewInterScreenHandler() = default;

void SectionStatusChangedInterviewInterScreenHandler::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _currentScreen);
    // Both of these may stay null: without a case handle() does nothing, and without the common
    // assets the side interviews are passed over.
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
    if (in.hasMapping<CommonAssets>()) _commonAssets = in.getInstance<CommonAssets>();
}

platform::core::Value SectionStatusChangedInterviewInterScreenHandler::handle(
    const SectionEvent& event, const std::shared_ptr<ICaseSection>& target) {
    // An interview is kept under a case: without one there is nothing to queue it for.
    if (!target || !_caseProfile) return {};
    const std::vector<std::string> path = target->location();
    queueMatches(_caseProfile->dialogAssets().get(), event, path);
    if (_commonAssets) queueMatches(_commonAssets->interviewSideAssetList().get(), event, path);
    return {};
}

void SectionStatusChangedInterviewInterScreenHandler::queueMatches(const InterviewAssetList* list,
                                                                   const SectionEvent& event,
                                                                   const std::vector<std::string>& path) {
    if (!list) return;
    list->enumerate([&](const IAssetStorage::Record& entry, size_t) {
        // Entries that are not interview assets come out of the cast as null and are skipped.
        const auto record = std::dynamic_pointer_cast<InterviewAsset>(entry);
        if (record && matches(record->eventParams(), event, path)) queue(record);
    });
}

bool SectionStatusChangedInterviewInterScreenHandler::matches(const EventParams& trigger,
                                                              const SectionEvent& event,
                                                              const std::vector<std::string>& path) {
    // Kinds and statuses are compared by address, so trigger and event must refer to the same
    // shared constant objects.
    if (&trigger.event() != &event.eventType() || &trigger.status() != &event.eventStatus()) return false;
    const std::vector<std::string> parts = trigger.location();
    // A trigger without targets matches nothing. For a path of three ids, a trigger with one id
    // passes (1 + 1 <= 3) and is compared with path[1], while one with three ids fails (4 > 3). A
    // shorter trigger is a prefix, so it also matches deeper sections.
    if (parts.empty() || parts.size() + 1 > path.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (path[i + 1] != parts[i]) return false;
    return true;
}

void SectionStatusChangedInterviewInterScreenHandler::queue(const std::shared_ptr<InterviewAsset>& record) {
    // Injected here: its row is made now, queued or not.
    const auto interview = std::make_shared<Interview>(record);
    // Has to precede the checks below: before it completed() answers false for want of a row, and
    // sameRecord() would compare an empty case name.
    _injector->injectInto(interview);
    if (interview->completed()) return;
    if (waiting(*interview)) {
        platform::core::Log::info("interview: " + interview->name() + " waits already, not queued again");
        return;
    }
    // One request carries all the locations, so the interview waits in the queue once and not once
    // for each place.
    IIntermediateScreenParam::DisplayParams places;
    places.reserve(_locations.size());
    for (const LocationType* location : _locations)
        places.push_back(
            std::make_shared<IntermediateScreenDisplayParam>(*location, IntermediateScreenDusplayOn::ENTER));
    _currentScreen->pushIntermediateScreen(std::make_shared<IntermediateScreenParamImpl>(
        LocationType::INTERVIEW, ScreenData(interview), places));
}

bool SectionStatusChangedInterviewInterScreenHandler::waiting(const Interview& interview) const {
    for (const auto& pending : _currentScreen->getIntermediateScreens()) {
        const auto other = pending->param()->data().object<Interview>();
        // Compared by row key, because queue() makes a new Interview for each match and the
        // pointers would differ.
        if (other && other->sameRecord(interview)) return true;
    }
    return false;
}

}  // namespace game
