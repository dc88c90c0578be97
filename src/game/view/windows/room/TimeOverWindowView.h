#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/metrics/OfferWallListenerImpl.h"
#include "game/view/windows/BaseWindowView.h"

namespace platform::native {
class OfferWallSdk;
class RewardedVideoPlacement;
}  // namespace platform::native
namespace platform::runtime {
class EventLoop;
}

namespace game {

class UIButton;
class UIShape;
class UITextField;

// The window a timed room shows when its time is out, one per room play, shown again at
// each time-out: found of all, the hard-currency price of 30 more seconds, a rewarded
// video for the same, and giving up. It is a pop-up, over any screen.
//
// The rewarded video of the placement "additional_time_Lumbrix" is asked for once, and
// again only after one was watched. A ready video reaches the window only while a video
// is allowed; a failure of the video service disables the video for the rest of the
// room play. Without the offer wall no video ever comes.
class TimeOverWindowView : public BaseWindowView {
public:
    using Callback = std::function<void()>;

    static constexpr const char* SOURCE = "app:/common/x1/window_time_over.zip";
    static constexpr const char* PLACEMENT = OfferWallPlacements::ADDITIONAL_TIME;

    // Either may be null: no video then.
    TimeOverWindowView(platform::native::OfferWallSdk* sdk, platform::runtime::EventLoop* loop);
    ~TimeOverWindowView() override;

    int32_t continueCost() const { return _continueCost; }
    void setContinueCost(int32_t cost) { _continueCost = cost; }
    bool canWatchAd() const { return _canWatchAd; }
    void setCanWatchAd(bool value) { _canWatchAd = value; }

    void requestAdContent();
    bool contentRequested() const { return _requested; }
    // Runs `ready` at once when a video is loaded and not shown yet, else keeps it for
    // when one is.
    void addVideoReadyCallback(Callback ready);
    void addOnVideoWatchedCallback(Callback watched) { _watched = std::move(watched); }
    void addOnVideoErrorCallback(Callback error) { _error = std::move(error); }
    void removeCallbacks();
    // Plays the loaded video; nothing without one.
    void showVideo();

    UITextField* itemsCount() const;
    platform::display::DisplayObjectContainer* timeImage() const;
    platform::display::DisplayObject* background() const;
    // The shape whose rectangle the background fills.
    UIShape* backgroundBounds() const;
    UITextField* title() const;
    UIButton* buyButton() const;
    UIButton* videoButton() const;
    UIButton* closeButton() const;

    void dispose() override;

private:
    void videoReady();
    void videoDismissed();
    void videoFailed();

    platform::native::OfferWallSdk* _sdk;
    platform::runtime::EventLoop* _loop;
    // Its first failure disables the video for the rest of the room play.
    OfferWallListenerImpl _listener;
    std::unique_ptr<platform::native::RewardedVideoPlacement> _placement;
    int32_t _continueCost = 0;
    bool _canWatchAd = false;
    bool _requested = false;
    Callback _ready;
    Callback _watched;
    Callback _error;
};

}  // namespace game
