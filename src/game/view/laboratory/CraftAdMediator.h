#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/metrics/OfferWallListenerImpl.h"
#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Clock;
}

namespace game {

class AudioPlayer;
class CommonAssets;
class CraftAdCounter;
class CraftAdView;
class NtfCraftRemoved;
class NtfCraftStarted;
class OfferWallController;
class Researches;

// The laboratory's video panel. Entering a laboratory ends a counting period that has
// run out and asks for a video; the panel shows while one is ready, the laboratory has a
// research and the period's videos are not used up, looked at again every second. A video
// watched to its dismissal speeds up every research of this laboratory: one with more
// whole seconds left than the settings allow keeps half of its time, any other ends.
// The listener, the placement and the refresh go with the mediator, so that a report
// after the laboratory closed does nothing.
class CraftAdMediator : public UIControlMediator {
public:
    static constexpr double REFRESH_MS = 1000;
    static constexpr const char* TEXT_KEY = "control_craft/icon_adv/text1";
    static constexpr const char* SPEED_UP_CASE = "research_speed_up";
    static constexpr const char* SPEED_UP_SOUND = "app:/common/sounds/sounds/ResearchSpeedUp.mp3";
    // The settings' defaults: a period of 60 minutes, 3 videos in it, 5 seconds.
    static constexpr int64_t DEFAULT_PERIOD_MS = 60LL * 60 * 1000;
    static constexpr int32_t DEFAULT_COUNT = 3;
    static constexpr int32_t DEFAULT_SPEED_UP_SECONDS = 5;

    // What a video takes off a research with `remainingMs` left: half of it with more
    // than `speedUpSeconds` whole seconds left, else all of it; nothing from a research
    // that is ready already.
    static double speedUpBy(double remainingMs, int32_t speedUpSeconds);

    CraftAdMediator();
    ~CraftAdMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // Shows the panel only while a video is ready, the laboratory has a research and the
    // period allows one more video; hides it otherwise.
    void refresh();
    // The watched video's reward: counted, then every research of the laboratory moved on.
    void speedUp();
    bool refreshing() const { return _refresh != 0; }
    const CraftAdCounter* counter() const { return _counter.get(); }

protected:
    void completed() override;

private:
    void showVideo();
    bool offered() const;
    int64_t periodMs() const;
    int32_t videosPerPeriod() const;
    int32_t speedUpSeconds() const;

    std::shared_ptr<CraftAdView> _view;
    std::shared_ptr<Researches> _researches;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfCraftStarted> _ntfCraftStarted;
    std::shared_ptr<NtfCraftRemoved> _ntfCraftRemoved;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<OfferWallController> _offerWall;

    std::unique_ptr<CraftAdCounter> _counter;
    OfferWallListenerImpl _listener;
    std::unique_ptr<platform::native::RewardedVideoPlacement> _placement;
    platform::runtime::EventLoop::Handle _refresh = 0;
    std::vector<platform::mvc::ScopedConnection> _connections;
    platform::core::Liveness _life;
};

}  // namespace game
