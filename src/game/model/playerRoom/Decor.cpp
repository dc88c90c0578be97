/*
 * Runs the upgrade of one apartment piece from payment to completion. The stored start time is
 * what marks an upgrade as running; the time left is worked out from it, the next level's duration
 * and the loop's clock, so it needs no counter and survives a restart. The timer, the gold and
 * tutorial shortcuts and registration all end in the same completion step, which moves the row to
 * the next level and announces it. The piece must be registered before upgrades are used, and must
 * be owned by a shared pointer, since it announces itself.
 */
#include "game/model/playerRoom/Decor.h"

#include <cmath>
#include <string>

#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Log.h"

namespace game {

namespace {

constexpr int32_t DEFAULT_PRICE_FOR_HOUR = 6;

}  // namespace

Decor::Decor(std::shared_ptr<DecorAsset> asset) : _asset(std::move(asset)) {}

Decor::~Decor() {
    stopTick();
}

// The last three may be unmapped and then stay null, so each use of them checks first; the price
// per hour then falls back to the default.
void Decor::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _loop, _userLevel, _soft, _hard, _ntfLevelChanged, _ntfStarted, _ntfComplete,
            _ntfDismissed, _ntfSelected, _ntfNewUpgrade);
    fillIfMapped(in, _leveling);
    fillIfMapped(in, _notifications);
    fillIfMapped(in, _windows);
}

const DataTableType& Decor::dataStorageTable() const {
    return DataTableType::DECOR;
}

std::vector<platform::core::Value> Decor::dataStorageLocation() const {
    return {platform::core::Value(_asset->id().value_or(""))};
}

void Decor::register_() {
    _record = std::static_pointer_cast<DecorTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    _unlocked = _userLevel->level() >= _asset->firstUpgradeUnlock();
    _levelChanged = _ntfLevelChanged->add(
        _life.guard([this](const std::shared_ptr<UserLevel>& level) { onLevelChanged(level->level()); }));
    // An upgrade that ran out is completed inside this call, so its announcement goes out while
    // the piece is still registering; whoever needs it must be listening before.
    if (!isUpgradeInProgress()) return;
    if (remainingTime() <= 0)
        complete();
    else
        startTick();
}

void Decor::remove() {
    _levelChanged.reset();
    stopTick();
    // The windows of the piece that are still open or queued hold the piece: letting go
    // of the list breaks that ring when the pieces go.
    _windows.reset();
}

double Decor::now() const {
    return static_cast<double>(_loop->clock().nowMs());
}

// Once unlocked, the piece stays so here. The "new" mark is set anew on every upgrade: those
// unlocked at exactly this level get it and are announced, the others lose it.
void Decor::onLevelChanged(int32_t level) {
    if (level >= _asset->firstUpgradeUnlock()) _unlocked = true;
    const auto self = shared_from_this();
    for (const auto& upgrade : _asset->upgrages()) {
        const bool reached = upgrade->unlockLevel() == level;
        upgrade->setIsNew(reached);
        if (reached) _ntfNewUpgrade->dispatch(self);
    }
}

bool Decor::startUpgrade() {
    const auto next = getNextLevelAsset();
    if (!next || isUpgradeInProgress()) {
        platform::core::Log::error("decor " + _asset->id().value_or("") +
                                   (next ? " is upgrading already" : " has no level to upgrade to"));
        return false;
    }
    if (_soft->softCurrencyValue() < next->price()) return false;
    {
        // Payment and start time share this case, and the block closes it before the tick, the
        // reminder and the listeners run.
        const Statistics::Case started{StatisticsEvent(StatisticsEventType::DECOR_UPGRAGE_STARTED)};
        _soft->spendSoftCurrencyValue(next->price());
        _record->setUpgradeStartTime(now());
    }
    startTick();
    _ntfStarted->dispatch(shared_from_this());
    scheduleReminder();
    _timerChanged.dispatch();
    return true;
}

void Decor::scheduleReminder() {
    if (_notifications)
        _notifications->addNotifi(
            {LocalNotificationsTypes::DECOR_UPGRADE_COMPLETE.name, now() + std::max(0.0, remainingTime())});
}

void Decor::dismissUpgrade() {
    if (!isUpgradeInProgress()) return;
    {
        const Statistics::Case dismissed{StatisticsEvent(StatisticsEventType::DECOR_UPGRADE_DISMISSED)};
        _record->setUpgradeStartTime(-1);
        stopTick();
    }
    if (_notifications) _notifications->removeNotifi(LocalNotificationsTypes::DECOR_UPGRADE_COMPLETE.name);
    _ntfDismissed->dispatch(shared_from_this());
}

bool Decor::speedUpUpgradeByGold() {
    if (!isUpgradeInProgress()) return false;
    // The price is fixed before anything is spent. An overdue upgrade that no tick has completed
    // yet costs 0.
    const int32_t price = priceForSpeedUp();
    if (_hard->hardCurrencyValue() < price) return false;
    const Statistics::Case speedUp{StatisticsEvent(StatisticsEventType::DECOR_SPEED_UP)};
    _hard->spendHardCurrencyValue(price);
    complete();
    return true;
}

// Only the start time moves, so every later reading of the time left follows by itself. With 90
// minutes left, 30 remain; with 40 left the result is 20 minutes overdue, the reminder is set for
// now, and the next tick completes.
void Decor::speedUpUpgradeByAd() {
    if (!isUpgradeInProgress()) return;
    {
        const Statistics::Case speedUp{StatisticsEvent(StatisticsEventType::DECOR_AD_SPEED_UP)};
        _record->setUpgradeStartTime(_record->upgradeStartTime() - AD_SPEED_UP_MS);
    }
    scheduleReminder();
    _timerChanged.dispatch();
}

void Decor::speedUpByTutorial() {
    if (!isUpgradeInProgress()) return;
    const Statistics::Case speedUp{StatisticsEvent(StatisticsEventType::DECOR_TUTORIAL_SPEED_UP)};
    complete();
}

void Decor::selectDecor(const std::shared_ptr<DecorUpgaradeAsset>& level) {
    if (!level) return;
    const std::string id = level->id().value_or("");
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    // The whole id must be a number: "3" passes, "3a" stops at the "a". The empty id needs its own
    // test, because there the parse also ends on the terminator.
    if (id.empty() || *end != '\0') {
        platform::core::Log::error("decor " + _asset->id().value_or("") + ": the level " + id +
                                   " is no number and is not shown");
        return;
    }
    {
        const Statistics::Case selected{StatisticsEvent(StatisticsEventType::DECOR_TUTORIAL_SPEED_UP)};
        _record->setChosen(static_cast<int32_t>(number));
    }
    _ntfSelected->dispatch(shared_from_this());
}

void Decor::complete() {
    // Kept alive through the announcements: a listener may drop the last other owner.
    const auto self = shared_from_this();
    if (_windows) {
        const auto top = _windows->topWindow();
        if (top && top->windowName() == UPGRADE_WINDOW) _windows->removeWindow(top);
    }
    {
        const Statistics::Case completed{StatisticsEvent(StatisticsEventType::DECOR_UPGRADE_COMPLETED)};
        // The level is read before the writes and serves both fields: a piece at level 2 becomes
        // level 3 and shows 3, whatever level was chosen before.
        const int32_t reached = _record->level() + 1;
        _record->setUpgradeStartTime(-1);
        _record->setLevel(reached);
        _record->setChosen(reached);
    }
    if (_notifications) _notifications->removeNotifi(LocalNotificationsTypes::DECOR_UPGRADE_COMPLETE.name);
    // Often reached from the tick itself, which cancels its own timer here. The announcement comes
    // last, so listeners already see the new level and no running upgrade.
    stopTick();
    _ntfComplete->dispatch(self);
}

void Decor::startTick() {
    // A handle of 0 means no timer; this check keeps a second interval from replacing a handle
    // that could then no longer be cancelled.
    if (_tick) return;
    _tick = _loop->setInterval(_life.guard([this] { tick(); }), TICK_MS);
}

void Decor::stopTick() {
    // The loop is tested too because the destructor also comes here, possibly for a piece that was
    // never injected.
    if (_tick && _loop) _loop->cancel(_tick);
    _tick = 0;
}

void Decor::tick() {
    if (remainingTime() <= 0)
        complete();
    else
        _timerChanged.dispatch();
}

// Meaningful only while an upgrade runs. Started at 1,000,000 ms with a duration of 60,000, it
// gives 15,000 at 1,045,000. Without a next level the duration counts as 0.
double Decor::remainingTime() const {
    const auto next = getNextLevelAsset();
    const double duration = next ? next->upgradeTime() : 0;
    return _record->upgradeStartTime() + duration - now();
}

// Rounds up twice, first to whole minutes, then to whole currency: at 6 per hour, 10.2 minutes
// count as 11, which makes 1.1 and costs 2. Overdue time is held at 0.
int32_t Decor::priceForSpeedUp() const {
    const double minutes = std::max(0.0, std::ceil(remainingTime() / MINUTE_MS));
    const double perHour = _leveling ? _leveling->priceForOneHourDecorUpgrade() : DEFAULT_PRICE_FOR_HOUR;
    return static_cast<int32_t>(std::ceil(perHour / 60 * minutes));
}

// False before registration, when there is no row yet, and for both 0 and -1 as the stored start.
bool Decor::isUpgradeInProgress() const {
    return _record && _record->upgradeStartTime() > 0;
}

bool Decor::isMaxLevel() const {
    return level() >= _asset->getMaxUpgradeLevel();
}

int32_t Decor::level() const {
    return _record ? _record->level() : 0;
}

int32_t Decor::chosen() const {
    return _record ? _record->chosen() : -1;
}

std::shared_ptr<DecorUpgaradeAsset> Decor::getCurrentLevelAsset() const {
    return _asset->getUpgradeLevel(level());
}

std::shared_ptr<DecorUpgaradeAsset> Decor::getNextLevelAsset() const {
    return _asset->getUpgradeLevel(level() + 1);
}

std::shared_ptr<DecorUpgaradeAsset> Decor::getChoosenLevelAsset() const {
    return _asset->getUpgradeLevel(chosen() == -1 ? level() : chosen());
}

std::shared_ptr<DecorUpgaradeAsset> Decor::getLastUpgrade() const {
    return _asset->getLastUpgrade();
}

// With a maximum of 5, a chosen 5 gives 4 and a chosen 3 gives 4; with none chosen and level 5
// reached it is 4 as well.
std::shared_ptr<DecorUpgaradeAsset> Decor::getNotCurrentUpgrade() const {
    const int32_t shown = chosen();
    if (shown == -1) return _asset->getUpgradeLevel(level() - 1);
    if (shown == _asset->getMaxUpgradeLevel()) return _asset->getUpgradeLevel(shown - 1);
    return _asset->getUpgradeLevel(shown + 1);
}

}  // namespace game
