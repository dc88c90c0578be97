/*
 * Carries one tutorial step through a window. slidIn runs the step if the tutorial stands at it,
 * checkTutorItem then remembers the requested control and waits for a tap, and the tap reports the
 * target and closes the window. Subclasses call slidIn from their ready signal and use close for
 * their buttons.
 */
#include "game/view/playerRoom/windows/TutorStepWindowMediator.h"

#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"

namespace game {

namespace pd = platform::display;

void TutorStepWindowMediator::slidIn() {
    const auto controller = tutorialController();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // A missing tutorial or a different current step leaves the window an ordinary one.
    if (!tutorial || tutorial->steps() != _tutorStep) return;
    // Pointer listening is switched on before the step runs, so it is in place for whatever the
    // step asks for.
    listenTutorPointer();
    tutorial->manualRunStep();
}

// Nothing is armed when the base class refuses the name.
bool TutorStepWindowMediator::checkTutorItem(const std::string& name) {
    if (!BaseWindowMediator::checkTutorItem(name)) return false;
    _target = name;
    // The connection is the mediator's own: destroy or the destructor drops it.
    _globalPoint =
        _ntfSendGlobalTutorPoint->add([this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point&) {
            const auto controller = tutorialController();
            // The tap's position is ignored; what counts is that the tutorial still has this
            // target active. Otherwise the connection stays and a later tap may match.
            if (!controller || !controller->isActiveTarget(_target)) return;
            // Disconnected before the dispatch and the close, so one matching tap is handled once.
            _globalPoint.reset();
            _ntfConditionTargetCLicked->dispatch(_target);
            close();
        });
    return true;
}

void TutorStepWindowMediator::close() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void TutorStepWindowMediator::destroy() {
    _globalPoint.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
