#pragma once

#include <memory>

#include "game/utils/immutable/DateImmt.h"

namespace game {

class GameTimerEvent;

// The game clock: it completes registered events once their end has passed.
class GameTimer {
public:
    virtual ~GameTimer() = default;
    virtual DateImmt getCurrentTime() const = 0;
    virtual void registerEvent(const std::shared_ptr<GameTimerEvent>& event) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace game
