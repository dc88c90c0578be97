#pragma once

#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class DisplayList;
}

namespace game {

class ICurrentPhraseState;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomClosed;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomUnFreezeTime;
class NtfRequestCurrentWordItemsState;

// The reveal clock of the invisible-ink names: every four seconds of its own life it
// uncovers one hidden letter among all the names the search list shows. Its clock runs on
// the display list's frames, not on the tween juggler, so it goes on while the room is
// paused or frozen; only the reveals are skipped then (the last pause or resume heard
// decides). It ends on the room's close, and takes its own mapping off the injector then.
class ItemWordInvisibleInkLiterUpdater
    : public std::enable_shared_from_this<ItemWordInvisibleInkLiterUpdater> {
public:
    using States = std::vector<std::shared_ptr<ICurrentPhraseState>>;

    // Fills the collaborators and runs `init`.
    void inject(platform::mvc::Injector& in);
    // Joins the frame clock and listens to the room's close and to the pauses and resumes.
    void init();
    // One frame: a tick when the whole seconds of the running time pass those of the
    // last tick plus 3; then the running time grows by `seconds`.
    void advanceTime(double seconds);
    // Uncovers one hidden letter, chosen evenly among the hidden letters of all states.
    void update(const States& states);

    double runningTime() const { return _runningTime; }
    bool paused() const { return _paused; }
    // Whether it still hears the frames (until the room closes).
    bool running() const { return _frame.connected(); }

private:
    void close();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfRequestCurrentWordItemsState> _ntfRequestStates;
    std::shared_ptr<NtfPlayRoomClosed> _ntfClosed;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomFreezeTime> _ntfFreeze;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnFreeze;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;

    double _runningTime = 0;
    double _lastTick = 0;
    bool _paused = false;

    platform::display::ScopedEventListener _frame;
    platform::mvc::ScopedConnection _onClosed;
    std::vector<platform::mvc::ScopedConnection> _pauses;
};

}  // namespace game
