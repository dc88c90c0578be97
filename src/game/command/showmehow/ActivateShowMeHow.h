#pragma once

#include <memory>

#include "game/model/showmehow/ShowMeHowState.h"
#include "platform/mvc/Injector.h"

namespace game {

// Show-me-how guidance is showing: a guide was asked for, or a view was told to point.
class ActivateShowMeHow {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_state); }
    void execute() { _state->setActive(true); }

private:
    std::shared_ptr<ShowMeHowState> _state;
};

}  // namespace game
