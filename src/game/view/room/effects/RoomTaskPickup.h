#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"

namespace platform::mvc {
class Injector;
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

class EffectsLayer;
class MinigameAnimateItem;

// The item a won room's quest task drops: its picture pops up on the effects layer over
// the result window, and the layer takes touches while it is up. It goes at the player's
// tap on it, or by itself LIFE_MS after it came, whichever is first; then the layer stops
// taking touches and `onClosed` runs. Closing (or destroying the owner) before then
// removes and disposes it at once.
class RoomTaskPickup {
public:
    static constexpr double LIFE_MS = 6000;

    RoomTaskPickup(platform::mvc::Injector& in, std::shared_ptr<EffectsLayer> layer,
                   std::shared_ptr<platform::runtime::EventLoop> loop, std::function<void()> onClosed);
    ~RoomTaskPickup();
    RoomTaskPickup(const RoomTaskPickup&) = delete;
    RoomTaskPickup& operator=(const RoomTaskPickup&) = delete;

    // Shows the picture; one already up goes first.
    void show(const std::string& imageSrc);
    void close();

    bool shown() const { return _item != nullptr; }
    const std::shared_ptr<MinigameAnimateItem>& item() const { return _item; }

private:
    platform::mvc::Injector& _injector;
    std::shared_ptr<EffectsLayer> _layer;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::function<void()> _onClosed;
    std::shared_ptr<MinigameAnimateItem> _item;
    uint64_t _timer = 0;
    platform::core::Liveness _life;
};

}  // namespace game
