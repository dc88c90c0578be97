#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class ApplicationView;
class AudioPlayer;
class Buffs;
class CraftBlueprintView;
class InventoryItemIml;
class ItemsController;
class NtfBuyButtonClicked;
class NtfBuyTransactionTestClass;
class NtfCraftRemoved;
class NtfCraftStarted;
class NtfInventoryItemAssetAdded;
class UIButton;
class UserSoftCurrencyValue;
class WindowsList;

// A recipe card's behaviour: it keeps the requirements, the cost and the time up to date
// with the inventory, the soft balance and the research buffs, buys what is missing,
// and starts the research into a free slot of the laboratory, or shows for three seconds
// that both slots are busy.
class CraftBlueprintMediator : public UIControlMediator {
public:
    static constexpr double HINT_MS = 3000;
    static constexpr const char* HINT_TEXT = "control_craft/no_free_cell/text";
    static constexpr const char* START_SOUND = "app:/common/sounds/sounds/ResearchStart.mp3";
    // The pointer a show-me-how guide leaves on the card's button.
    static constexpr const char* GUIDE_ARROW = "arrow_yellow";

    // The soft cost shown for a soft requirement of `count` under "research_coast" buffs
    // of `power` percent: the count less its share, the fraction cut.
    static int64_t reducedCost(int32_t count, double power);
    // A duration of `ms` shortened by "research_time" buffs of `power` percent.
    static double reducedTime(double ms, double power);

    CraftBlueprintMediator();
    ~CraftBlueprintMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // Redraws the card from the player's holdings.
    void refresh(bool slotBought = false);
    // The units to buy for the missing requirements (soft currency aside).
    std::vector<std::shared_ptr<InventoryItemIml>> missingUnits() const;
    // The full soft requirement less the balance; may be negative.
    int64_t missingMoney() const;
    // Whether the hint "no free slot" shows.
    bool hintShown() const;

    // The start, as the start button's tap runs it.
    void start();
    // The buy button's tap.
    void buy();

protected:
    void completed() override;

private:
    bool freeSlot() const;
    void showHint();
    void openResultInfo();
    void pointIfGuidedTo();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CraftBlueprintView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfCraftStarted> _ntfCraftStarted;
    std::shared_ptr<NtfCraftRemoved> _ntfCraftRemoved;
    std::shared_ptr<NtfBuyTransactionTestClass> _ntfBought;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<NtfBuyButtonClicked> _ntfBuyButtonClicked;
    std::shared_ptr<ApplicationView> _application;

    platform::runtime::EventLoop::Handle _hintTimer = 0;
    std::vector<platform::mvc::ScopedConnection> _sources;
    platform::display::ScopedEventListener _imageTouch;
    platform::core::Liveness _life;
};

}  // namespace game
