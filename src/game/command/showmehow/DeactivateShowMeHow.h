/*
 * Clears one flag on the shared ShowMeHowState; inject has to fill that pointer before execute
 * dereferences it.
 */
#pragma once

#include <memory>

#include "game/model/showmehow/ShowMeHowState.h"
#include "platform/mvc/Injector.h"

namespace game {

// The show-me-how guidance is hidden.
class DeactivateShowMeHow {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_state); }
    void execute() { _state->setActive(false); }

private:
    std::shared_ptr<ShowMeHowState> _state;
};

}  // namespace game
