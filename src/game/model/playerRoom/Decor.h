#pragma once

#include <cstdint>
#include <memory>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class DataStorage;
class DecorAsset;
class DecorTableRecord;
class DecorUpgaradeAsset;
class LocalNotifiController;
class NtfDecorNewUpgradeAvailable;
class NtfDecorSelected;
class NtfDecorUpgradeComplete;
class NtfDecorUpgradeDismissed;
class NtfDecorUpgradeStarted;
class NtfUserLevelChanged;
class UserHardCurrencyValue;
class UserLevel;
class UserLevelingAsset;
class UserSoftCurrencyValue;
class WindowsList;

// One piece of the player's apartment and its row in the table "decor" (keyed by the
// piece's name): the highest level reached, the level shown ("chosen", -1 for the reached
// one) and the start of a running upgrade to the next level (above 0 while one runs, -1
// once one has ended).
//
// An upgrade is paid in soft currency and takes the next level's time; a one-second tick
// completes it once no time is left, and registration completes one that ended while the
// game was closed. It can be finished early for hard currency, shortened by an hour for a
// watched video, or finished free by the tutorial. Every change of the row runs in one
// change-log case, with the currency it spends; each step is announced with the piece.
// The "decor_upgrade_complete" reminder follows the running upgrade's end.
class Decor final : public DataSource, public IActor, public std::enable_shared_from_this<Decor> {
public:
    static constexpr double TICK_MS = 1000;
    static constexpr double AD_SPEED_UP_MS = 3600000;
    static constexpr double MINUTE_MS = 60000;
    // The upgrade window, which a completion closes when it is on top.
    static constexpr const char* UPGRADE_WINDOW = "window_decor_upgrade";

    explicit Decor(std::shared_ptr<DecorAsset> asset);
    ~Decor() override;
    Decor(const Decor&) = delete;
    Decor& operator=(const Decor&) = delete;

    void inject(platform::mvc::Injector& in);
    // Takes the row (made with its defaults when missing), reads whether the player's
    // level unlocks the piece, listens for level-ups, and completes an upgrade that has run
    // out or ticks one still running.
    void register_() override;
    // Stops listening and ticking.
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    // Pays the next level's price and starts the upgrade to it. False, with nothing spent
    // or started, when the soft balance falls short, an upgrade runs already or there is
    // no next level.
    bool startUpgrade();
    // Drops the running upgrade; nothing is refunded.
    void dismissUpgrade();
    // Pays `priceForSpeedUp` in hard currency and completes at once. False, with nothing
    // spent, when the balance falls short or no upgrade runs.
    bool speedUpUpgradeByGold();
    // A watched video: the start moves an hour back (the reminder with it); the next tick
    // completes an upgrade that has no time left then.
    void speedUpUpgradeByAd();
    // Completes the running upgrade at once, free.
    void speedUpByTutorial();
    // Shows that reached level (the record's id as a number).
    void selectDecor(const std::shared_ptr<DecorUpgaradeAsset>& level);

    // Milliseconds to the running upgrade's end; below 0 once it is overdue.
    double remainingTime() const;
    // Hard currency to finish now: the minutes left (rounded up) at the hourly price.
    int32_t priceForSpeedUp() const;
    bool isUpgradeInProgress() const;
    bool isMaxLevel() const;
    bool unlocked() const { return _unlocked; }
    int32_t level() const;
    int32_t chosen() const;
    std::shared_ptr<DecorUpgaradeAsset> getCurrentLevelAsset() const;
    std::shared_ptr<DecorUpgaradeAsset> getNextLevelAsset() const;
    // The shown level's record: the chosen one, or the reached one when none is chosen.
    std::shared_ptr<DecorUpgaradeAsset> getChoosenLevelAsset() const;
    std::shared_ptr<DecorUpgaradeAsset> getLastUpgrade() const;
    // The level a piece at its maximum previews: one below the reached level when none is
    // chosen, one below the chosen one at the maximum, else one above it.
    std::shared_ptr<DecorUpgaradeAsset> getNotCurrentUpgrade() const;
    const std::shared_ptr<DecorAsset>& asset() const { return _asset; }
    const std::shared_ptr<DecorTableRecord>& record() const { return _record; }
    // Fires when the time left is to be drawn again.
    platform::mvc::Signal<>& timerChangedSignal() { return _timerChanged; }

private:
    void onLevelChanged(int32_t level);
    void complete();
    void scheduleReminder();
    void startTick();
    void stopTick();
    void tick();
    double now() const;

    std::shared_ptr<DecorAsset> _asset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<UserLevelingAsset> _leveling;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<LocalNotifiController> _notifications;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfUserLevelChanged> _ntfLevelChanged;
    std::shared_ptr<NtfDecorUpgradeStarted> _ntfStarted;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    std::shared_ptr<NtfDecorUpgradeDismissed> _ntfDismissed;
    std::shared_ptr<NtfDecorSelected> _ntfSelected;
    std::shared_ptr<NtfDecorNewUpgradeAvailable> _ntfNewUpgrade;

    std::shared_ptr<DecorTableRecord> _record;
    bool _unlocked = false;
    platform::runtime::EventLoop::Handle _tick = 0;
    platform::mvc::ScopedConnection _levelChanged;
    platform::mvc::Signal<> _timerChanged;
    platform::core::Liveness _life;
};

}  // namespace game
