#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class Tween;
}
namespace platform::mvc {
class Injector;
}

namespace game {

class NtfPlayRoomItemRemovedFromStack;
class RoomItemRemoveEffectView;
class Suspended;

// Plays a found item's flight: it holds the item for the whole effect, bounces the
// picture, then flies it with a half turn up to its list entry (to the middle of the
// screen without one); at the end the item leaves the search list and the effect goes.
class RoomItemRemoveEffectMediator {
public:
    static constexpr double BOUNCE_SCALE = 1.3;
    static constexpr double BOUNCE_TIME = 0.2;
    static constexpr double FLIGHT_TIME = 0.7;
    static constexpr double FLIGHT_SCALE = 0.5;
    static constexpr double CURVE = 1.70158;

    // The flight's vertical curve: t⁴ × ((s + 1) × t − s), a dip below 0 at first.
    static double curved(double t);

    ~RoomItemRemoveEffectMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void fly();
    void arrived();
    void stopTweens();
    void start(const std::shared_ptr<platform::display::Tween>& tween);

    std::shared_ptr<RoomItemRemoveEffectView> _view;
    std::shared_ptr<NtfPlayRoomItemRemovedFromStack> _ntfRemoved;
    std::shared_ptr<Suspended> _suspended;
    std::vector<std::shared_ptr<platform::display::Tween>> _tweens;
};

}  // namespace game
