#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}

namespace game {

class CurrentScreen;
class DataStorage;
class GameEventAsset;
class GameEventWindowFactory;
class GameEventTableRecord;
class InventoryItemAsset;
class ItemsController;
class NtfInventoryItemAssetAdded;
class NtfNewEventStarted;
class NtfUserLevelChanged;
class UserLevel;

// One timed event of the common configuration. While it runs (from its start to its end,
// both included, for a player of at least its level) every one of its items that reaches
// the inventory adds the item's points times the count to its stored score; after the end
// the player takes the reward: the full reward item at the full threshold, else the half
// one at the half threshold, else nothing. A player below its level sees it listed and
// scores nothing until a level change reaches it. Its state signal says whether the list
// keeps it ("active") or drops it ("not_active").
class GameEvent : public IActor,
                  public INotifyPropertyChanged,
                  public DataSource,
                  public std::enable_shared_from_this<GameEvent> {
public:
    // The shared one-second timer of all events.
    using Timer = platform::mvc::Signal<>;
    using StateSignal = platform::mvc::Signal<GameEvent*, const std::string&>;

    static constexpr const char* TIMER = "timer";
    static constexpr const char* SCORE = "score";
    // The event window's tabs.
    static constexpr const char* INFO_TAB = "tab_info";
    static constexpr const char* PROGRESS_TAB = "tab_progress";

    GameEvent(std::shared_ptr<GameEventAsset> asset, std::shared_ptr<Timer> timer);
    ~GameEvent() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    // Takes the reward; only an event that has ended with its reward still to take pays.
    void complete();

    const std::shared_ptr<GameEventAsset>& asset() const { return _asset; }
    const std::string& id() const { return _id; }
    int32_t score() const;
    int32_t status() const;
    // End moment minus now, in ms; negative once the event has ended.
    double remainingTime() const;
    bool isInProgress() const { return remainingTime() > 0; }
    // The tabs the event window was asked for, in order.
    const std::vector<std::string>& shownTabs() const { return _shownTabs; }

    StateSignal& stateChangeSignal() { return _stateChange; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

private:
    void check();
    void start();
    void tick();
    void itemAdded(const std::shared_ptr<InventoryItemAsset>& item, int count);
    void showWindow(const std::string& tab);
    void setState(const std::string& state);
    double endTime() const;

    std::shared_ptr<GameEventAsset> _asset;
    std::string _id;
    std::shared_ptr<Timer> _timer;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<NtfUserLevelChanged> _levelChanged;
    std::shared_ptr<NtfInventoryItemAssetAdded> _itemAdded;
    std::shared_ptr<NtfNewEventStarted> _newEventStarted;
    // Not every context has them.
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<GameEventWindowFactory> _windowFactory;
    std::shared_ptr<GameEventTableRecord> _record;
    std::vector<std::string> _shownTabs;
    StateSignal _stateChange;
    PropertyChangedSignal _propertyChanged;
    platform::mvc::ScopedConnection _onLevel;
    platform::mvc::ScopedConnection _onItem;
    platform::mvc::ScopedConnection _onTick;
};

}  // namespace game
