#pragma once

#include <string>

#include "platform/core/Clock.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/runtime/EventLoop.h"

namespace testsupport {

// Plays a script on a virtual clock, one frame's time a turn, until it ends, or fails or
// quits (either asks the loop to quit), or `maxTurns` have passed.
inline void playScript(platform::display::ScriptPlayer& player, platform::runtime::EventLoop& loop,
                       platform::core::VirtualClock& clock, const std::string& text, int maxTurns) {
    player.parse(text);
    player.start();
    for (int i = 0; i < maxTurns && !loop.quitRequested() && !player.finished(); ++i) {
        loop.turn();
        clock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
    }
}

}  // namespace testsupport
