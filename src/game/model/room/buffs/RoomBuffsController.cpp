/*
 * Keeps the daily ration of visits and helps to friends, and the queue of decor presents received.
 * Once storage is ready, renew loads the player's row and, on a later day, resets the allowances.
 * A help passes the allowance check, goes out through the server and then reaches payHelp, which
 * rewards the player and adds the id to that friend's list. The length of that list is the count
 * of helps used, so no separate counter exists.
 */
#include "game/model/room/buffs/RoomBuffsController.h"

#include <algorithm>
#include <cmath>

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/RoomBuffsFriendsTableRecord.h"
#include "game/model/dataStorage/table/RoomBuffsTableRecord.h"
#include "game/model/gifts/Gift.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/buffs/RoomBuffsDataSource.h"
#include "game/model/social/FriendsController.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/utils/NewMath.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

using platform::core::Value;

namespace {

// An empty string must give no ids instead of one empty id, because the number of ids is the
// number of helps used. For "a,b" the loop adds "a" and moves from to 2, and the last push adds
// "b".
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> ids;
    if (list.empty()) return ids;
    size_t from = 0;
    for (size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', from)) {
        ids.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    ids.push_back(list.substr(from));
    return ids;
}

// Compares calendar dates in local time, not elapsed hours: 23:50 and 00:10 twenty minutes later
// are different days.
bool sameLocalDay(const platform::core::Clock& clock, double a, double b) {
    const platform::core::LocalTime one = clock.toLocal(static_cast<int64_t>(a));
    const platform::core::LocalTime other = clock.toLocal(static_cast<int64_t>(b));
    return one.year == other.year && one.month == other.month && one.day == other.day;
}

}  // namespace

void RoomBuffsController::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _dataStorage, _friends, _server, _ntfGenerateDropItem, _random, _clock);
}

const DataTableType& RoomBuffsController::dataStorageTable() const {
    return DataTableType::ROOM_BUFF;
}

void RoomBuffsController::register_() {
    if (_dataStorage->dataStorageReady()) {
        renew();
        return;
    }
    _storageReady = _dataStorage->triggerSignal().add([this](ITrigger*) {
        // The trigger can fire while the tables are still not ready, and the _record test keeps a
        // later firing from renewing twice.
        if (!_dataStorage->dataStorageReady() || _record) return;
        _storageReady = {};
        renew();
    });
}

void RoomBuffsController::renew() {
    _record = std::static_pointer_cast<RoomBuffsTableRecord>(_dataStorage->getRecord(*this));
    if (!_record->isExists()) _record->createRecord();
    const double now = static_cast<double>(_clock->nowMs());
    const double last = _record->lastVisitDate(*_clock);
    // The date must move forward: if the clock is set back to an earlier day, last is above now
    // and the allowances are not refilled.
    if (last < now && !sameLocalDay(*_clock, last, now)) {
        // The case stays open to the end of this block, so the new date, the emptied lists and the
        // refilled count belong to it together.
        const Statistics::Case renewal{StatisticsEvent(StatisticsEventType::ROOM_BUFF_CLEAR)};
        _record->setLastVisitDate(now);
        emptyListsOf(_friends->friendsAuthKeys);
        setFriendVisitCount(VISITS_PER_DAY);
        _renewed = true;
    }
    // The friends list may come from the server after this start's renewal: the friends
    // it names start the day with their lists empty as well.
    _friendsArrived = _friends->changePropertySignal.add([this](const std::string& name) {
        if (_renewed && name == FriendsController::FRIENDS_AUTH_KEYS) emptyListsOf(_friends->friendsAuthKeys);
    });
}

// Dropping both connections keeps a late friends list or storage trigger from calling into the
// controller after removal.
void RoomBuffsController::remove() {
    propertyChangedSignal.removeAll();
    _friendsArrived = {};
    _storageReady = {};
}

void RoomBuffsController::emptyListsOf(const std::vector<std::string>& friendIds) {
    for (const std::string& id : friendIds) {
        // Once a renewal day: a friend's list that arrives again (a session captured
        // again) keeps the helps given since.
        if (!_emptied.insert(id).second) continue;
        const auto record = friendRecord(id);
        if (record->isExists() && !record->visitedRooms().empty()) record->setVisitedRooms("");
    }
}

// The record returned may have no row yet, so callers test isExists before reading it and call
// createRecord before writing.
std::shared_ptr<RoomBuffsFriendsTableRecord> RoomBuffsController::friendRecord(
    const std::string& friendId) const {
    return std::static_pointer_cast<RoomBuffsFriendsTableRecord>(
        _dataStorage->getRecord(RoomBuffsDataSource(friendId)));
}

// Before renew has loaded the row this is 0, so hasBuffForVisit refuses visits until storage is
// ready.
int32_t RoomBuffsController::friendVisitCount() const {
    return _record ? _record->friendVisitCount() : 0;
}

// Without a row nothing is stored and no change is announced.
void RoomBuffsController::setFriendVisitCount(int32_t value) {
    if (!_record) return;
    _record->setFriendVisitCount(value);
    propertyChangedSignal.dispatch(FRIEND_VISIT_COUNT);
}

double RoomBuffsController::lastVisitDate() const {
    return _record ? _record->lastVisitDate(*_clock) : static_cast<double>(_clock->nowMs());
}

void RoomBuffsController::setLastVisitDate(double epochMs) {
    if (_record) _record->setLastVisitDate(epochMs);
}

// The mere existence of the friend's row rules out a visit, whatever its list holds. Both
// visitFriend and setAvailableBuffCount create that row.
bool RoomBuffsController::hasBuffForVisit(const std::string& friendId) {
    return friendVisitCount() > 0 && !friendRecord(friendId)->isExists();
}

// Takes one visit off the count without checking that any is left, so hasBuffForVisit has to be
// asked first.
void RoomBuffsController::visitFriend(const std::string& friendId) {
    const auto record = friendRecord(friendId);
    if (!record->isExists()) record->createRecord();
    setLastVisitDate(static_cast<double>(_clock->nowMs()));
    setFriendVisitCount(friendVisitCount() - 1);
}

// Two ids in the list leave 3 of the 5 helps. Repeated ids count separately, so helping the same
// room twice uses two.
int32_t RoomBuffsController::availableBuffCount(const std::string& friendId) {
    // A list written back longer than the allowance leaves no help, not a negative count.
    return std::max(0, BUFFS_PER_FRIEND - static_cast<int32_t>(getBuffedRoom(friendId).size()));
}

std::vector<std::string> RoomBuffsController::getBuffedRoom(const std::string& friendId) {
    const auto record = friendRecord(friendId);
    return record->isExists() ? split(record->visitedRooms()) : std::vector<std::string>{};
}

// Appends an id instead of storing a count: "r1" followed by "r2" gives "r1,r2". The allowance is
// not checked here; setBuffToRoom and setBuffToDecor do that beforehand. An id must not contain a
// comma, or split would count it as several helps.
void RoomBuffsController::setAvailableBuffCount(const std::string& friendId, const std::string& roomId) {
    const auto record = friendRecord(friendId);
    if (!record->isExists()) record->createRecord();
    {
        const Statistics::Case visited{StatisticsEvent(StatisticsEventType::ROOM_BUFF_VISITED)};
        const std::string list = record->visitedRooms();
        record->setVisitedRooms(list.empty() ? roomId : list + "," + roomId);
    }
    // Sent after the inner block has closed its case and the list is written, so a listener that
    // asks for availableBuffCount gets the new value.
    propertyChangedSignal.dispatch(AVAILABLE_BUFF_COUNT);
}

void RoomBuffsController::payHelp(const std::string& friendId, const std::string& id) {
    const auto player = _injector->getInstance<UserExpirience>();
    // Half a percent of the experience held before the reward, rounded: 1000 gives 5, while 90
    // gives 0.45 and so nothing.
    const auto experience = static_cast<int32_t>(std::round(player->experience() / 2.0 * 0.01));
    // The cast cuts the fraction, so a draw of 0.5 pays 60 and a draw of 0 pays the minimum of 20.
    const auto money = static_cast<int32_t>(_random->next() * 80 + 20);
    const Statistics::Case interact{StatisticsEvent(StatisticsEventType::FRIENDS_ROOM_INTERACT)};
    player->appendExperience(experience);
    _injector->getInstance<UserSoftCurrencyValue>()->appendSoftCurrencyValue(money);
    _ntfGenerateDropItem->dispatch("exp", 5, 2);
    _ntfGenerateDropItem->dispatch("cash", 5, 2);
    setAvailableBuffCount(friendId, id);
}

// The allowance is tested before anything is sent, because payHelp grows the list without a check
// of its own. The reward follows the send directly and does not depend on an answer.
bool RoomBuffsController::setBuffToRoom(const std::string& friendId, const std::string& roomId) {
    if (availableBuffCount(friendId) <= 0) return false;
    _server->sendPresentToFriend(friendId, roomId, FRIEND_HELP);
    payHelp(friendId, roomId);
    return true;
}

bool RoomBuffsController::setBuffToDecor(const std::string& friendId, const std::string& decorId) {
    if (availableBuffCount(friendId) <= 0) return false;
    const Value data = _friends->getFriendData(friendId);
    const bool senior = data.get("profile").get("level").toNumber() > 2;
    // The upper index is 6 for a friend above level 2 and 2 otherwise, so the order of
    // DECOR_ACTIVATORS decides what low-level friends can receive.
    const int32_t last = senior ? static_cast<int32_t>(DECOR_ACTIVATORS.size()) - 1 : 2;
    const std::string activator(DECOR_ACTIVATORS[static_cast<size_t>(NewMath::random(*_random, 0, last))]);
    // The activator is captured by value because the local string may be gone when the answer
    // comes. The answer is only logged.
    _server->sendPresentToFriend(friendId, activator, DECOR_BUFF, [activator](const Value& answers) {
        platform::core::Log::info("decor present " + activator + ": " + answers.toJson());
    });
    payHelp(friendId, decorId);
    return true;
}

void RoomBuffsController::addDecorGift(const std::shared_ptr<Gift>& gift) {
    // Null gifts are dropped here, which lets getDecorGiftsList and spendGifts use each entry
    // without a test.
    if (gift) _decorGifts.push_back(gift);
}

std::vector<std::string> RoomBuffsController::getDecorGiftsList() const {
    std::vector<std::string> ids;
    ids.reserve(_decorGifts.size());
    for (const auto& gift : _decorGifts) ids.push_back(gift->itemId());
    return ids;
}

void RoomBuffsController::spendGifts() {
    while (!_decorGifts.empty()) {
        const std::shared_ptr<Gift> gift = _decorGifts.front();
        // The gift leaves the queue before it is credited, so a nested call could not credit it
        // again; the local pointer keeps it alive meanwhile. Taking from the front spends gifts in
        // order of arrival, including any queued while the loop runs.
        _decorGifts.erase(_decorGifts.begin());
        Value args = Value::object();
        args.set("gift_id", gift->pk());
        // The item and the present's charge land in one case.
        const Statistics::Case charged(StatisticsEvent(StatisticsEventType::GIFT_CHARGE, args));
        _injector->getInstance<ItemsController>()->addItem(gift->itemId());
        gift->setCharged(true);
    }
}

}  // namespace game
