#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class PlayRoomInfo;

// Run when the search list's box is built: in a room of the invisible-ink list mode it
// starts the letter updater, mapped under its own class until the room closes.
class GameModeCheck {
public:
    void inject(platform::mvc::Injector& in) { _injector = &in; }
    void execute(const std::shared_ptr<PlayRoomInfo>& room);

private:
    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game
