#pragma once

#include <memory>
#include <vector>

#include "game/model/metrics/OfferWallListenerImpl.h"
#include "game/view/windows/foodShop/FoodShopBaseItemMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class FoodShopAdItemView;
class OfferWallController;

// The video offer: asks for a video of "energy_recovery_Lumbrix" at once. A press shows
// a ready video, or fades the screen in with the loading line until the video comes; a
// watched video lets the fader go and adds the record's first buff in the case
// "ad_reward"; a failed request shows the error line and lets the fader go, no buff.
class FoodShopAdItemMediator : public FoodShopBaseItemMediator {
public:
    static constexpr const char* BUTTON_TEXT = "window_food_shop/reward_video/text";
    static constexpr const char* LOADING_TEXT = "window_ad_reward/messages/loading";
    static constexpr const char* RESUME_TEXT = "window_ad_reward/messages/resume";
    static constexpr const char* ERROR_TEXT = "window_ad_reward/messages/error";
    static constexpr const char* REWARD_CASE = "ad_reward";
    static constexpr double RESUME_DELAY_MS = 2000;
    static constexpr float LABEL_NARROWING = 30;

    FoodShopAdItemMediator();
    ~FoodShopAdItemMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void press();
    bool pressed() const { return _pressed; }

private:
    bool videoReady() const;
    void onReady();
    void onWatched();
    void onError();
    static void fadeText(const char* key);

    std::shared_ptr<FoodShopAdItemView> _view;
    std::shared_ptr<OfferWallController> _offerWall;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    OfferWallListenerImpl _listener;
    std::unique_ptr<platform::native::RewardedVideoPlacement> _placement;
    bool _pressed = false;
    bool _faded = false;
    platform::runtime::EventLoop::Handle _resume = 0;
    std::vector<platform::mvc::ScopedConnection> _connections;
    platform::core::Liveness _life;
};

}  // namespace game
