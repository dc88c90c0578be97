#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class Tween;
}

namespace game {

class CommonAssets;
class ItemsController;
class MarathonController;
class MarathonWindowView;
class UIButton;
class UserHardCurrencyValue;

// One showing of the daily login chain. It draws the page of the reward day, the
// collection strip and the buttons for the chain's state, and drives the chain: collect
// (the tick fades in, the window closes itself two seconds later and ignores its buttons
// meanwhile), resume a broken chain for hard currency after a confirmation, or reset it.
//
// The due test asks for a moment strictly before now, and a resume or a reset sets the
// moment to now: the buttons are set up once more a second later, so that collecting
// opens without reopening the window.
class MarathonWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* COLLECTION = "coll_taro";
    static constexpr const char* ENERGY_PREFIX = "energy_";
    static constexpr const char* CURRENCY_HARD = "hard";
    static constexpr double CLOSE_DELAY_MS = 2000;
    static constexpr double RESETUP_DELAY_MS = 1000;
    static constexpr double TICK_SECONDS = 0.5;
    // The look of a collection item the player owns none of, row by row.
    static constexpr platform::display::ColorMatrixFilter::Matrix4x5 GREY_MATRIX{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0};

    // The first page day of the reward day: 5 × ⌊(day − 1) / 5⌋.
    static int pageOffset(int rewardDay);
    // The slot label of a reward: an "energy_N" item shows N, any other its count.
    static std::string rewardLabel(const std::string& item, const std::string& count);

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void drawPage();
    void drawSlot(int index, int day);
    void drawCollection();
    void setupButtons();
    void setupButtonsLater();
    void setupAnimation();
    std::string text(const std::string& key) const;
    int32_t hardBalance() const;
    void confirmResume();
    void resume();
    void collectReward();
    // Closes the window; a tutorial step is asked for when no window is left on top.
    void close();

    void bt_analyze_onClick(UIButton*);
    void bt_collection_onClick(UIButton*);
    void bt_close_onClick(UIButton*);

    std::shared_ptr<MarathonWindowView> _view;
    std::shared_ptr<MarathonController> _marathon;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    // Not every context has them.
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<UserHardCurrencyValue> _hard;

    // The slot whose tick fades in when the reward is collected (0: none).
    int _tickSlot = 0;
    bool _collected = false;
    platform::runtime::EventLoop::Handle _closeTimer = 0;
    platform::runtime::EventLoop::Handle _resetupTimer = 0;
    std::shared_ptr<platform::display::Tween> _tick;
    platform::core::Liveness _liveness;
};

}  // namespace game
