#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Value.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Clock;
}
namespace platform::native {
class RewardedVideoPlacement;
}

namespace game {

class AdRewardWindowView;
class CommonAssets;
class ItemsController;
class OfferWallController;
class OfferWallListenerImpl;
class UIButton;
class UserHealth;

// One showing of the ad-reward window. Outside the cooldown the watch button offers a
// rewarded video of the placement "reward_chest_Lumbrix"; a watched video gives energy and
// a step of the chain of five, every fifth step the chest "video_ads_reward". Inside the
// cooldown the button counts the time left down, once a second, and becomes active by
// itself when it is over.
//
// The chain lives in the local store under "ad_reward": a watched video is paid from the
// record as it is stored at that moment, so a report that finds the cooldown already
// running pays nothing again. A press while a video is loading or playing starts nothing
// more; after a failed request the next press asks for a new video.
class AdRewardWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* STORE_KEY = "ad_reward";
    static constexpr const char* START_TIME = "start_time";
    static constexpr const char* CURRENT = "current";
    static constexpr const char* CHEST = "video_ads_reward";
    static constexpr const char* GLOW_ANIMATION = "app:/common/x1/special_offer_panel.zip";
    static constexpr int CHAIN = 5;
    static constexpr double COUNTDOWN_STEP_MS = 1000;
    static constexpr double RESUME_TEXT_DELAY_MS = 2000;
    static constexpr int64_t DEFAULT_COOLDOWN_MS = 6 * 3600 * 1000;
    static constexpr int32_t DEFAULT_ENERGY = 30;

    // The stored chain, read leniently: a start time that is no number counts as -1 (no
    // reward yet), a count that is no whole number from 0 to 4 as 0.
    struct Progress {
        double startTime = -1;
        int32_t current = 0;

        static Progress read(const platform::core::Value& record);
        platform::core::Value toValue() const;
    };

    // Whether less than `cooldownMs` has passed since the start time; -1 never is.
    static bool inCooldown(const Progress& progress, double nowMs, double cooldownMs);

    AdRewardWindowMediator();
    ~AdRewardWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    Progress storedProgress() const;
    void store(const Progress& progress) const;
    int64_t cooldownMs() const;
    int32_t energyReward() const;
    std::string text(const std::string& key) const;

    void showProgress();
    void setupWatchButton();
    // The remaining time on the button; false once the cooldown is over.
    bool showRemaining();
    void stopCountdown();
    void fillRewards();
    void makePlacement();
    void dropPlacement();

    void videoReady();
    void videoWatched();
    void videoError();
    void payReward();

    void bt_watch_onClick(UIButton*);
    void bt_close_onClick(UIButton*);

    std::shared_ptr<AdRewardWindowView> _view;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Clock> _clock;
    // Not every context has them.
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<OfferWallController> _offerWall;

    std::unique_ptr<OfferWallListenerImpl> _listener;
    std::unique_ptr<platform::native::RewardedVideoPlacement> _placement;
    bool _pressed = false;
    // From a press until the video is watched or fails.
    bool _watching = false;
    platform::runtime::EventLoop::Handle _countdown = 0;
    platform::runtime::EventLoop::Handle _resumeText = 0;
};

}  // namespace game
