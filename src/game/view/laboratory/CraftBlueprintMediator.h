#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Value;
}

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
class TutorialController;
class UIButton;
class UserSoftCurrencyValue;
class WindowsList;

// A recipe card's behaviour: it keeps the requirements, the cost and the time up to date
// with the inventory, the soft balance and the research buffs, buys what is missing,
// and starts the research into a free slot of the laboratory, or shows for three seconds
// that both slots are busy.
//
// Asked by a tutorial for a pointer at one of the card's parts (by the card's window name,
// "#" and the part's name; asked before the card is built, it points once it is), it
// shows the pointer below the part; a tutorial touch on that part reports the target
// clicked and starts the research at once when the card can.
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
    void initialize() override;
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
    void onPointerRequest(const platform::core::Value& ids);
    void markTutorTargets(const std::vector<std::string>& ids);
    void onTutorTap(const platform::display::Point& point);
    // The direct children of the card's clip that a tutorial can aim at, with their ids.
    std::vector<std::pair<platform::display::DisplayObject*, std::string>> tutorTargets() const;
    // A tap on a marked card reports the tutorial's target as clicked.
    void reportTutorTarget();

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
    // Not every context has one.
    std::shared_ptr<TutorialController> _tutorials;
    // Ids asked for before the card was built.
    std::vector<std::string> _pendingTargets;
    bool _built = false;
    bool _tutorMarked = false;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _tutorTap;

    platform::runtime::EventLoop::Handle _hintTimer = 0;
    std::vector<platform::mvc::ScopedConnection> _sources;
    platform::display::ScopedEventListener _imageTouch;
    platform::core::Liveness _life;
};

}  // namespace game
