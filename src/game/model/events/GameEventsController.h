#pragma once

#include <memory>
#include <vector>

#include "game/model/events/GameEvent.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class CommonAssets;

// The configured game events, one actor each, in configuration order, and the one
// repeating 1000 ms timer that drives them all. An event that says it is over for this
// run ("not_active") leaves the list and is removed.
class GameEventsController {
public:
    static constexpr double TICK_MS = 1000;

    ~GameEventsController();

    void inject(platform::mvc::Injector& in);
    void postConstruct();
    void destroy();

    // The listed events, in configuration order.
    const std::vector<std::shared_ptr<GameEvent>>& activeEvents() const { return _events; }

private:
    void stateChanged(GameEvent* event, const std::string& state);

    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<GameEvent::Timer> _timer = std::make_shared<GameEvent::Timer>();
    platform::runtime::EventLoop::Handle _tick = 0;
    std::vector<std::shared_ptr<GameEvent>> _events;
    std::vector<platform::mvc::ScopedConnection> _onState;
};

}  // namespace game
