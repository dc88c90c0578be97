#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"

namespace platform::display {
class DelayedCall;
}

namespace game {

class UITextField;

// The typing or offline line: the contact's name and the state's text, in bold italics.
// The typing line adds one, two, three dots and none again, a step every 350 ms, from
// none; the offline line stands still. The timer ends with the mediator.
class SmartphoneTypingBlockMediator : public UIControlMediator {
public:
    static constexpr double DOT_SECONDS = 0.35;
    static constexpr int MAX_DOTS = 3;

    SmartphoneTypingBlockMediator();
    ~SmartphoneTypingBlockMediator() override;

    void destroy() override;

protected:
    void completed() override;

private:
    void tick();
    void stopTimer();

    UITextField* _text = nullptr;
    std::string _line;
    int _dots = 0;
    std::shared_ptr<platform::display::DelayedCall> _timer;
    platform::core::Liveness _life;
};

}  // namespace game
