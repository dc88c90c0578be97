/*
 * Drives one timed event from registration to reward. After inject, register_ finds or creates the
 * stored record and check picks the path: wait for the level, run, offer an unclaimed reward or
 * leave the list. While the event runs, timer ticks publish the remaining time and inventory
 * notifications raise the score. Status and score live in the record, whereas subscriptions and
 * the list of shown tabs belong to the object. complete closes the status and hands out the
 * reward, and remove cuts the subscriptions.
 */
#include "game/model/events/GameEvent.h"

#include "game/asset/common/events/EventRewardConditionAsset.h"
#include "game/asset/common/events/GameEventAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/GameEventTableRecord.h"
#include "game/model/events/GameEventConst.h"
#include "game/model/events/GameEventWindowFactory.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace game {

namespace {

platform::core::Value eventArgs(const std::string& id) {
    platform::core::Value args = platform::core::Value::object();
    args.set("event_id", id);
    return args;
}

}  // namespace

// _id reads the member _asset, not the parameter, which has been moved from by then; _asset must
// stay declared before _id.
GameEvent::GameEvent(std::shared_ptr<GameEventAsset> asset, std::shared_ptr<Timer> timer)
    : _asset(std::move(asset)), _id(_asset ? _asset->id().value_or("") : ""), _timer(std::move(timer)) {}

GameEvent::~GameEvent() = default;

void GameEvent::inject(platform::mvc::Injector& in) {
    in.fill(_clock, _dataStorage, _userLevel, _levelChanged, _itemAdded, _newEventStarted);
    fillIfMapped(in, _items);
    fillIfMapped(in, _currentScreen);
    fillIfMapped(in, _windowFactory);
}

const DataTableType& GameEvent::dataStorageTable() const {
    return DataTableType::GAME_EVENT;
}

std::vector<platform::core::Value> GameEvent::dataStorageLocation() const {
    return {platform::core::Value(_id)};
}

// The record has to be in place before check, because start writes the status and score through
// it.
void GameEvent::register_() {
    _record = std::static_pointer_cast<GameEventTableRecord>(_dataStorage->getRecord(*this));
    if (!_record->isExists()) _record->createRecord();
    check();
}

// Before register_ there is no record, so the score reads 0 and the status "not started".
int32_t GameEvent::score() const {
    return _record ? _record->score() : 0;
}

int32_t GameEvent::status() const {
    return _record ? _record->status() : GameEventConst::STATUS_NOT_STARTED;
}

double GameEvent::endTime() const {
    return _asset->endTime(*_clock);
}

double GameEvent::remainingTime() const {
    return endTime() - static_cast<double>(_clock->nowMs());
}

void GameEvent::check() {
    if (_userLevel->level() < _asset->minLevel()) {
        // Listed, scoring nothing, until a level change reaches the event's level.
        if (!_onLevel.connected()) _onLevel = _levelChanged->add([this](const auto&) { check(); });
        return;
    }
    // Once the level is enough it is no longer watched, so later level changes do not run check
    // again.
    _onLevel.reset();
    const double now = static_cast<double>(_clock->nowMs());
    if (_asset->startTime() <= now && now <= endTime()) {
        setState(GameEventConst::STATE_ACTIVE);
        start();
        return;
    }
    // The status test matters: an event that was never started for this player, or whose reward
    // was taken, falls through and leaves the list.
    if (status() == GameEventConst::STATUS_IN_PROGRESS && now > endTime()) {
        // Ended with its reward still to take.
        setState(GameEventConst::STATE_ACTIVE);
        showWindow(PROGRESS_TAB);
        return;
    }
    setState(GameEventConst::STATE_NOT_ACTIVE);
}

void GameEvent::start() {
    switch (status()) {
        case GameEventConst::STATUS_NOT_STARTED: {
            // The braces end the lifetime of started before the window is requested, so only the
            // status change and the notification happen within it.
            const Statistics::Case started(StatisticsEvent("event_started", eventArgs(_id)));
            _record->setStatus(GameEventConst::STATUS_IN_PROGRESS);
            _newEventStarted->dispatch(_id);
        }
            showWindow(INFO_TAB);
            break;
        case GameEventConst::STATUS_COMPLETED: {
            // The same event scheduled anew.
            const Statistics::Case restarted(StatisticsEvent("event_restarted", eventArgs(_id)));
            // Without this reset the points of the finished run would count towards the new
            // reward.
            _record->setScore(0);
            _record->setStatus(GameEventConst::STATUS_IN_PROGRESS);
        }
            showWindow(INFO_TAB);
            break;
        // Already in progress, for instance after a restart of the game: score and status are
        // kept, no window is asked for, and only the subscriptions below are made.
        default:
            break;
    }
    // The connected checks keep a repeated start from subscribing twice, which would count each
    // item double.
    if (!_onTick.connected()) _onTick = _timer->add([this] { tick(); });
    if (!_onItem.connected())
        _onItem = _itemAdded->add([this](const auto& item, int count) { itemAdded(item, count); });
}

void GameEvent::tick() {
    if (endTime() < static_cast<double>(_clock->nowMs())) {
        // Scoring stops before the window is requested and the state goes out, so items received
        // after this point add nothing.
        _onItem.reset();
        showWindow(INFO_TAB);
        // Its status stays: the reward can still be taken, now or at the next start.
        setState(GameEventConst::STATE_NOT_ACTIVE);
        return;
    }
    _propertyChanged.dispatch(this, TIMER, platform::core::Value(remainingTime()));
}

void GameEvent::itemAdded(const std::shared_ptr<InventoryItemAsset>& item, int count) {
    if (!item || !item->id() || !_asset->eventItems()) return;
    const auto eventItem = _asset->eventItems()->getByName(*item->id());
    if (!eventItem) return;
    // With 20 points stored, 3 pieces of an item worth 5 bring the score to 35. Items that are not
    // in the event's list have returned above.
    _record->setScore(score() + eventItem->scrore() * count);
    _propertyChanged.dispatch(this, SCORE, platform::core::Value(score()));
}

void GameEvent::complete() {
    // Only once, and only after the end: a second window of the event must not pay again.
    if (status() != GameEventConst::STATUS_IN_PROGRESS || isInProgress()) {
        platform::core::Log::warning("game event " + _id + ": no reward to take (status " +
                                     std::to_string(status()) + ")");
        return;
    }
    {
        const Statistics::Case completed(StatisticsEvent("event_completed", eventArgs(_id)));
        // Set before the item is added, so a call to complete made while the item is being added
        // stops at the status test. The status closes even when neither threshold is met and
        // nothing is paid.
        _record->setStatus(GameEventConst::STATUS_COMPLETED);
        const auto full = _asset->fullRewardAsset();
        const auto half = _asset->halfRewardAsset();
        std::shared_ptr<EventRewardConditionAsset> reward;
        // The full condition is tried first; a score that meets both would otherwise end with the
        // half reward.
        if (full && full->isMetBy(score()))
            reward = full;
        else if (half && half->isMetBy(score()))
            reward = half;
        if (reward && reward->rewardItem() && _items) _items->addItem(*reward->rewardItem(), 1);
    }
    setState(GameEventConst::STATE_NOT_ACTIVE);
}

void GameEvent::showWindow(const std::string& tab) {
    // Recorded before the context test, so shownTabs also lists requests for which no window could
    // open.
    _shownTabs.push_back(tab);
    if (!_currentScreen || !_windowFactory) {
        platform::core::Log::info("game event " + _id + ": no event window in this context (tab " + tab +
                                  ")");
        return;
    }
    // The window may open after the event has left the list (it ended while the game ran):
    // the callback keeps the event for the window. It holds the screen weakly, since the
    // screen keeps the callback.
    std::weak_ptr<CurrentScreen> screen = _currentScreen;
    _currentScreen->registerOnLoadCallback(
        [screen, factory = _windowFactory, event = shared_from_this(), tab] {
            // If the screen is gone by the time the callback runs, the request is dropped.
            if (const auto current = screen.lock())
                current->windowsList()->addWindow(factory->createEventWindow(event, tab));
        },
        &LocationType::MAP);
}

void GameEvent::setState(const std::string& state) {
    _stateChange.dispatch(this, state);
}

// The record, clock and items controller are kept, so a window that still holds the event can call
// complete after removal; the state listeners are gone by then and hear nothing.
void GameEvent::remove() {
    _onLevel.reset();
    _onItem.reset();
    _onTick.reset();
    _timer.reset();
    _stateChange.removeAll();
    // A window callback still waiting for the map keeps the event: it must not keep the
    // screen that keeps the callback.
    _currentScreen.reset();
}

}  // namespace game
