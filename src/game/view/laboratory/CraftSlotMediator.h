#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Value;
}
namespace platform::display {
class DisplayObject;
struct Point;
}  // namespace platform::display

namespace game {

class AudioPlayer;
class CraftItem;
class CraftSlotView;
class InventoryItemAsset;
class ItemsController;
class NtfBuyButtonClicked;
class NtfInventoryItemAssetAdded;
class Researches;
class TutorialController;
class UIButton;
class UserHardCurrencyValue;
class UserLevel;
class WindowsList;

// The slot's buttons: the second slot's item bought through the store, a running
// research finished at once for hard currency (for nothing once its time is up), a ready
// result taken. The speed-up price follows the clock, refreshed every second. The three
// buttons loop the laboratory pack's animation.
//
// The first slot also serves the tutorial: asked for a pointer at one of its parts
// ("control_craft_craft_slot#btn_take"), it shows the pointer above it; a tutorial touch
// on that part then reports the target clicked and takes the ready result, or else
// finishes the research for hard currency (the bank when short).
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

    void onPointerRequest(const platform::core::Value& ids);
    void onTutorTap(const platform::display::Point& point);
    // The tutorial's id of a part of the slot's clip.
    std::string targetName(const platform::display::DisplayObject& child) const;
    // Finishes the research now for `cost` hard currency, inside the speed-up's case.
    void speedUp(const std::shared_ptr<CraftItem>& research, int32_t cost, bool sound);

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
    // Not every context has one.
    std::shared_ptr<TutorialController> _tutorials;
    platform::runtime::EventLoop::Handle _refresh = 0;
    platform::mvc::ScopedConnection _itemAdded;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _tutorTap;
    platform::core::Liveness _life;
};

}  // namespace game
