#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class AudioPlayer;
class CraftSlotView;
class InventoryItemAsset;
class ItemsController;
class NtfBuyButtonClicked;
class NtfInventoryItemAssetAdded;
class Researches;
class UIButton;
class UserHardCurrencyValue;
class UserLevel;
class WindowsList;

// The slot's buttons: the second slot's item bought through the store, a running
// research finished at once for hard currency (for nothing once its time is up), a ready
// result taken. The speed-up price follows the clock, refreshed every second.
class CraftSlotMediator : public UIControlMediator {
public:
    static constexpr double REFRESH_MS = 1000;
    static constexpr const char* SPEED_TEXT = "control_craft/button_speed/text";
    static constexpr const char* SPEED_UP_CASE = "research_speed_up";
    static constexpr const char* BUY_SOUND = "app:/common/sounds/sounds/BuyItem.mp3";
    static constexpr const char* TAKE_SOUND = "app:/common/sounds/sounds/ResearchComplete.mp3";
    static constexpr const char* SLOT_SUFFIX = "_slot";

    // The hard currency that finishes a research with `remainingMs` left: the minutes
    // left, rounded up, at a sixtieth of the hourly price each, the product rounded up;
    // 0 once no time is left.
    static int32_t speedUpPrice(int64_t remainingMs, double priceForOneHour);

    CraftSlotMediator();
    ~CraftSlotMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // Takes the ready result of the slot's research.
    void takeCraftItem();
    // The current speed-up price of the slot's research; 0 without one.
    int32_t price() const;

protected:
    void completed() override;

private:
    void refreshSpeedButton();
    std::shared_ptr<InventoryItemAsset> slotItem() const;
    void onItemAdded(const std::shared_ptr<InventoryItemAsset>& item);

    void btn_buy_onClick(UIButton*);
    void btn_speed_onClick(UIButton*);
    void btn_take_onClick(UIButton*);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CraftSlotView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserHardCurrencyValue> _hardCurrency;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<Researches> _researches;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<NtfBuyButtonClicked> _ntfBuyButtonClicked;
    platform::runtime::EventLoop::Handle _refresh = 0;
    platform::mvc::ScopedConnection _itemAdded;
    platform::core::Liveness _life;
};

}  // namespace game
