#pragma once

#include <functional>
#include <memory>

#include "platform/native/RewardedVideoPlacement.h"

namespace game {

// The five placements the game offers rewarded videos in.
namespace OfferWallPlacements {
inline constexpr const char* ENERGY_RECOVERY = "energy_recovery_Lumbrix";
inline constexpr const char* REWARD_CHEST = "reward_chest_Lumbrix";
inline constexpr const char* ADDITIONAL_TIME = "additional_time_Lumbrix";
inline constexpr const char* SPEED_UP_CRAFT = "speed_up_craft_Lumbrix";
inline constexpr const char* SPEED_UP_DECOR = "speed_up_decor";
}  // namespace OfferWallPlacements

// Turns one placement's reports into three plain callbacks for the window or panel that
// offers the video: ready, watched (the player dismissed it) and error. The first failure
// sets an error flag that is never cleared: after it the listener reports neither ready nor
// watched again, so a new offer needs a new listener. `destroy` drops the callbacks, so
// reports that arrive after the owner went do nothing; the placement's listener shares the
// state and may outlive this object safely.
class OfferWallListenerImpl {
public:
    using Callback = std::function<void()>;

    OfferWallListenerImpl();

    void videoReadyCallback(Callback callback) { _state->ready = std::move(callback); }
    void videoWatchedCallback(Callback callback) { _state->watched = std::move(callback); }
    void errorCallback(Callback callback) { _state->error = std::move(callback); }
    void destroy();

    bool failed() const { return _state->failed; }

    // The listener to make the placement with.
    platform::native::RewardedVideoPlacement::Listener placementListener() const;

private:
    struct State {
        Callback ready;
        Callback watched;
        Callback error;
        bool failed = false;
    };

    std::shared_ptr<State> _state;
};

}  // namespace game
