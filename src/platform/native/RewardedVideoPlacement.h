#pragma once

#include <functional>
#include <string>

#include "platform/native/OfferWallSdk.h"
#include "platform/runtime/EventLoop.h"

namespace platform::native {

// One placement of the offer wall's rewarded videos, as the desktop stand-in plays them.
// A content request loads a sandbox video in LOAD_MS when the SDK is connected and serves
// videos, and fails otherwise; showing the loaded video plays it for PLAY_MS, after which the player has
// dismissed it. The listener hears each report on the loop; every step is written to the
// SDK's journal. Dropping the placement ends what it has under way, without reports.
class RewardedVideoPlacement {
public:
    struct Listener {
        std::function<void()> ready;
        // The video was closed, whether or not it was played to its end.
        std::function<void()> dismissed;
        std::function<void(const std::string&)> failed;
    };

    static constexpr double LOAD_MS = 1000;
    static constexpr double PLAY_MS = 3000;

    RewardedVideoPlacement(OfferWallSdk& sdk, runtime::EventLoop& loop, std::string name, Listener listener);
    ~RewardedVideoPlacement();
    RewardedVideoPlacement(const RewardedVideoPlacement&) = delete;
    RewardedVideoPlacement& operator=(const RewardedVideoPlacement&) = delete;

    const std::string& name() const { return _name; }
    // Loads a video; nothing while one is loading or loaded.
    void requestContent();
    // A video has been loaded for this placement.
    bool contentReady() const { return _state == State::READY || _state == State::PLAYING; }
    // A loaded video that has not been shown yet.
    bool contentAvailable() const { return _state == State::READY; }
    // Plays the loaded video; nothing without one.
    void showContent();

private:
    enum class State { IDLE, LOADING, READY, PLAYING };

    void record(const std::string& event);

    OfferWallSdk& _sdk;
    runtime::EventLoop& _loop;
    std::string _name;
    Listener _listener;
    State _state = State::IDLE;
    runtime::EventLoop::Handle _timer = 0;
};

}  // namespace platform::native
