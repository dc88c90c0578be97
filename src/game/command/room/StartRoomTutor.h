#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class NtfDeactivateStep;
class NtfTutorialStepRequest;
class Tutorial;
class TutorialController;

// Lets the running tutorials go on inside the room once it has come in: a started zoom
// or general tutorial hides its step; the general tutorial skips the steps (up to its
// fifth) that belong to other screens; then the steps of the room ask to show. Without
// a tutorial service every tutorial counts as missing.
class StartRoomTutor {
public:
    static constexpr const char* ZOOM_TUTOR = "zoom_tutor";
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* PLAY_ROOM = "play_room";
    static constexpr int LAST_SKIPPED_STEP = 5;

    void inject(platform::mvc::Injector& in);
    void execute();

private:
    std::shared_ptr<Tutorial> tutor(const char* name) const;

    std::shared_ptr<TutorialController> _tutorials;
    std::shared_ptr<NtfDeactivateStep> _ntfDeactivateStep;
    std::shared_ptr<NtfTutorialStepRequest> _ntfStepRequest;
};

}  // namespace game
