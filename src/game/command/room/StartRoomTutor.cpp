/*
 * Hides the step on show, moves the general tutorial forward to the room, and then asks for a step
 * in every case, even when no tutorial is running.
 */
#include "game/command/room/StartRoomTutor.h"

#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfTutorialStepRequest.h"

namespace game {

namespace {

// A missing tutorial counts as not running, so callers need no null check.
bool running(const std::shared_ptr<Tutorial>& tutorial) {
    return tutorial && tutorial->started() && !tutorial->completed();
}

}  // namespace

void StartRoomTutor::inject(platform::mvc::Injector& in) {
    in.fill(_ntfDeactivateStep, _ntfStepRequest);
    if (in.hasMapping<TutorialController>()) in.fill(_tutorials);
}

std::shared_ptr<Tutorial> StartRoomTutor::tutor(const char* name) const {
    return _tutorials ? _tutorials->getTutor(name) : nullptr;
}

void StartRoomTutor::execute() {
    const auto zoom = tutor(ZOOM_TUTOR);
    const auto general = tutor(GENERAL_TUTOR);
    if (running(zoom) || running(general)) _ntfDeactivateStep->dispatch();
    // The bound is exclusive: from index 3, single advances skip 3 and 4 and stop at 5. A step of
    // the play room ends the loop sooner.
    if (running(general))
        // Each skip completes the step and moves the tutorial on at once.
        while (general->currentStepIndex() < LAST_SKIPPED_STEP) {
            const auto step = general->tutorialStep();
            if (!step || step->locationId() == PLAY_ROOM) break;
            const int index = general->currentStepIndex();
            general->skipCurrentStep();
            // A skip that leaves the index unchanged would otherwise repeat forever.
            if (general->currentStepIndex() == index) break;
        }
    _ntfStepRequest->dispatch();
}

}  // namespace game
