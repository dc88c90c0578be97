/*
 * Waits until its own screen is the queue's active one, then ends the interview and moves the
 * queue on. Control goes from initialize() to shown(), which may be reached by the signal or by
 * the direct check, and from there through the event loop to moveOn().
 */
#include "game/view/laboratory/InterviewPassOverMediator.h"

#include "game/model/interviews/Interview.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/view/laboratory/InterviewPassOverScreen.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"

namespace game {

void InterviewPassOverMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen, _ntfInterviewEnd, _loop);
}

void InterviewPassOverMediator::initialize() {
    _interview = _view->item()->data().object<Interview>();
    if (!_interview)
        platform::core::Log::info("interview: none was given, nothing to show");
    else if (!_interview->completed())
        platform::core::Log::info("interview: " + _interview->name() +
                                  " has no screen in this build, skipped");
    const ScreenQueue::Item item = _view->item();
    // Connected before the screen reports ready, so a change made during that call is heard. The
    // check after it covers a screen that is active by then, and `_movingOn` keeps the two ways
    // from moving on twice.
    _shown = _currentScreen->showScreen().add([this, item](const ScreenQueue::Item& shownItem) {
        if (shownItem == item) shown();
    });
    _view->dispathScreenReady();
    if (_currentScreen->queue().active() == item) shown();
}

// Shown from inside the queue's own change: the move on waits for the next turn.
void InterviewPassOverMediator::shown() {
    if (_movingOn) return;
    _movingOn = true;
    _shown.reset();
    _loop->callLater(_life.guard([this] { moveOn(); }));
}

void InterviewPassOverMediator::moveOn() {
    // The dispatch below may take this mediator down, so what is needed afterwards is held in
    // locals, and `alive` is asked before anything else.
    const platform::core::Liveness::Watch alive = _life.watch();
    const ScreenQueue::Item item = _view->item();
    const auto currentScreen = _currentScreen;
    if (_interview) _ntfInterviewEnd->dispatch(_interview);
    // A listener may have gone elsewhere already, and this screen with it.
    if (!alive || currentScreen->queue().active() != item) return;
    // With nothing left in the queue, the map is the place to go.
    if (currentScreen->queue().canNext())
        currentScreen->next();
    else
        currentScreen->changeLocation(LocationType::MAP);
}

void InterviewPassOverMediator::destroy() {
    _life.end();
    _shown.reset();
    _interview.reset();
}

}  // namespace game
