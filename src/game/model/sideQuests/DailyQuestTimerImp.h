#pragma once

#include <memory>

#include "game/model/sideQuests/DailyQuestTimer.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}
namespace platform::display {
class DisplayList;
class IAnimatable;
}  // namespace platform::display
namespace platform::runtime {
class LocalStore;
}

namespace game {

class NtfDailyQuestTimerCompleted;

// Counts down to the daily quests' reset, each morning at RESET_HOUR:RESET_MINUTE:RESET_SECOND
// device time. The coming reset moment is kept in the local store under "daily", so a
// moment that passed while the game was closed is due at `start()`. When due it dispatches
// NtfDailyQuestTimerCompleted once, stores the next moment and waits again. While waiting
// it announces "remainingTime" on every frame of the display list.
class DailyQuestTimerImp final : public DailyQuestTimer,
                                 public std::enable_shared_from_this<DailyQuestTimerImp> {
public:
    static constexpr int RESET_HOUR = 8;
    static constexpr int RESET_MINUTE = 0;
    static constexpr int RESET_SECOND = 0;
    static constexpr const char* STORE_KEY = "daily";

    ~DailyQuestTimerImp() override;

    void inject(platform::mvc::Injector& in);
    // Checks the stored moment (a due one fires before this returns) and joins the frames.
    void start();
    // Leaves the frames.
    void stop();

    double remainingTime() const override;
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    // The stored reset moment, in ms since the epoch.
    double resetMoment() const { return _moment; }
    // Today's reset moment when it lies after `nowMs`, else tomorrow's.
    static double nextResetMoment(const platform::core::Clock& clock, double nowMs);

    void advanceTime();

private:
    void check();
    void due();
    void storeNext();

    std::shared_ptr<platform::core::Clock> _clock;
    std::weak_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<NtfDailyQuestTimerCompleted> _ntfCompleted;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::shared_ptr<platform::display::IAnimatable> _frameStep;
    PropertyChangedSignal _changed;
    double _moment = 0;
    bool _due = false;
};

}  // namespace game
