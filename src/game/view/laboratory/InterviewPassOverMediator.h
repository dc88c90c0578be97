#pragma once

#include <memory>

#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class CurrentScreen;
class Interview;
class InterviewPassOverScreen;
class NtfInterviewEnd;

// Stands in for the interview screen until it exists. The interview the screen queue
// brings is passed over, said in one line, and left as it was (not completed); one that
// is completed already goes by without a word. Once the screen is the active one, on the
// next turn, the interview's end is told (whoever waits for it goes on) and the queue
// moves on to the location the interview came before. The fader stays as it is: the
// next screen lifts it.
class InterviewPassOverMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void shown();
    void moveOn();

    std::shared_ptr<InterviewPassOverScreen> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<Interview> _interview;
    platform::mvc::ScopedConnection _shown;
    bool _movingOn = false;
    platform::core::Liveness _life;
};

}  // namespace game
