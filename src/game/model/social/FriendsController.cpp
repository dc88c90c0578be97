/*
 * Tracks helper friends across two places: call counts and the current choice live in a persistent
 * map, while the described friends live in memory for this run. Methods work on copies of records,
 * so a change lasts only after put(), and flush() follows once a batch is done.
 * initSocialFriends() joins server entries with the social profiles and fills the in-memory list;
 * until then a stored choice has no friend object to return. inject() must come first, since the
 * daily reset and the call times need the clock.
 */
#include "game/model/social/FriendsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/GlobalConst.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/Talents.h"
#include "game/model/time/LocalCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

constexpr double INT32_MAX_AS_DOUBLE = std::numeric_limits<int32_t>::max();

// NaN and infinity are refused because they would pass through later clamping or arithmetic and
// make integer casts undefined.
bool finiteNumber(const Value& value) {
    return value.isNumber() && std::isfinite(value.asNumber());
}

// A share of a reward by a rate in percent, cut to a whole number.
int32_t share(int32_t amount, double rate) {
    // An amount of 250 at a rate of 15 gives 37.5, cut to 37; negative results are cut toward zero
    // too.
    const double part = std::trunc(static_cast<double>(amount) * rate / 100);
    if (!std::isfinite(part)) return 0;
    // Casting a double outside the int32_t range is undefined, so the value is limited first.
    return static_cast<int32_t>(std::clamp(part, -INT32_MAX_AS_DOUBLE - 1, INT32_MAX_AS_DOUBLE));
}

}  // namespace

// The field names and types must match what read() expects: a record that lacks one of them is
// rejected whole on the next read.
Value FriendsController::Record::toValue() const {
    Value value = Value::object();
    value.set("id", id);
    value.set("displayName", displayName);
    value.set("bonusRate", bonusRate);
    value.set("lastCall", Value::date(lastCall));
    value.set("calledCount", calledCount);
    value.set("callMaxCount", callMaxCount);
    value.set("selected", selected);
    value.set("priority", priority);
    value.set("talent", talent);
    return value;
}

void FriendsController::inject(platform::mvc::Injector& in) {
    in.fill(_clock);
    // The player may play without a social network; the friends then stay unknown.
    if (in.hasMapping<SocialController>()) in.fill(_social);
}

platform::runtime::LocalStore& FriendsController::store() const {
    // Opened on first use and then kept, which is why the pointer is mutable in a const method.
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

void FriendsController::setFriendsAuthKeys(std::vector<std::string> ids) {
    friendsAuthKeys = std::move(ids);
    changePropertySignal.dispatch(FRIENDS_AUTH_KEYS);
}

void FriendsController::register_() {
    const auto dayAgo = static_cast<double>(sameMinuteInDays(*_clock, -1));
    // The loop runs over copies, so put() can change the stored map without disturbing the
    // iteration.
    for (Record& record : records()) {
        // A call exactly at the cutoff still counts as recent. Records already at 0 are skipped to
        // avoid needless writes.
        if (record.lastCall >= dayAgo || record.calledCount == 0) continue;
        record.calledCount = 0;
        put(record);
    }
    flush();
}

// Validates one stored entry. Reading goes on after a bad field, but the first one found is
// remembered for the log and the whole record is then dropped. The map key serves as the id.
std::optional<FriendsController::Record> FriendsController::read(const std::string& id,
                                                                 const Value& stored) const {
    const char* wrong = nullptr;
    Record record;
    record.id = id;
    auto text = [&](const char* field, std::string& into) {
        const Value value = stored.get(field);
        if (value.isText())
            into = value.asText();
        else if (!wrong)
            wrong = field;
    };
    auto count = [&](const char* field, int32_t& into) {
        const Value value = stored.get(field);
        // Fractions such as 1.5 are an error, while whole numbers are limited to the range: -3
        // becomes 0 and 3000000000 becomes 2147483647.
        if (finiteNumber(value) && std::trunc(value.asNumber()) == value.asNumber())
            into = static_cast<int32_t>(std::clamp(value.asNumber(), 0.0, INT32_MAX_AS_DOUBLE));
        else if (!wrong)
            wrong = field;
    };
    if (!stored.isObject()) {
        wrong = "the record";
    } else {
        // The stored id is only checked for being text; its value is discarded in favour of the
        // key.
        std::string storedId;
        text("id", storedId);
        text("displayName", record.displayName);
        const Value rate = stored.get("bonusRate");
        if (finiteNumber(rate))
            record.bonusRate = rate.asNumber();
        else if (!wrong)
            wrong = "bonusRate";
        const Value lastCall = stored.get("lastCall");
        // Both a date and a plain number are accepted, though toValue() writes a date.
        if (lastCall.isDate() && std::isfinite(lastCall.asDate()))
            record.lastCall = lastCall.asDate();
        else if (finiteNumber(lastCall))
            record.lastCall = lastCall.asNumber();
        else if (!wrong)
            wrong = "lastCall";
        count("calledCount", record.calledCount);
        count("callMaxCount", record.callMaxCount);
        count("priority", record.priority);
        const Value selected = stored.get("selected");
        if (selected.isBoolean())
            record.selected = selected.asBoolean();
        else if (!wrong)
            wrong = "selected";
        text("talent", record.talent);
    }
    if (!wrong) return record;
    // Records are read again on nearly every call, so the set keeps one bad record from filling
    // the log.
    if (_reported.insert(id).second)
        platform::core::Log::warning("friends: the stored record of " + id + " is left out: " + wrong +
                                     " does not read as it should");
    return std::nullopt;
}

Value FriendsController::storedMap() const {
    const Value stored = store().getTracked(STORE_KEY);
    if (stored.isObject()) return stored;
    // An absent map is the normal first state and is not reported. The exchange tests and sets the
    // flag in one step, so the warning appears once.
    if (!stored.isUndefined() && !std::exchange(_reportedMap, true))
        platform::core::Log::warning("friends: the stored friends are not a map; they are left out");
    return Value();
}

std::vector<FriendsController::Record> FriendsController::records() const {
    std::vector<Record> found;
    const Value stored = storedMap();
    if (!stored.isObject()) return found;
    for (const auto& [id, value] : stored.asObject())
        if (auto record = read(id, value)) found.push_back(std::move(*record));
    return found;
}

std::optional<FriendsController::Record> FriendsController::record(const std::string& id) const {
    const Value stored = storedMap();
    // Checking for the key first keeps an unknown friend from being logged as an unreadable
    // record.
    if (!stored.isObject() || !stored.has(id)) return std::nullopt;
    return read(id, stored.get(id));
}

// Edits the map in place and marks only the changed record. It does not flush, so callers can
// write several records and flush once at the end.
void FriendsController::put(const Record& record) {
    Value stored = store().getTracked(STORE_KEY);
    // A value that is not a map is replaced by an empty one, which must be in the store before the
    // record is added and marked.
    if (!stored.isObject()) {
        stored = Value::object();
        store().set(STORE_KEY, stored);
    }
    stored.set(record.id, record.toValue());
    store().markChanged(STORE_KEY, record.id);
}

void FriendsController::flush() {
    store().flush();
}

void FriendsController::initSocialFriends(const Value& data) {
    if (!data.isList()) platform::core::Log::warning("friends: the server's friends data is not a list");
    // The fallback to an empty list lets getFriendData() iterate without checking the type again.
    _friendsData = data.isList() ? data : Value::list();
    if (!storedMap().isObject()) {
        store().set(STORE_KEY, Value::object());
        flush();
    }
    const auto adapter = _social ? _social->socialAdapter() : nullptr;
    if (adapter) {
        const auto dayAgo = static_cast<double>(sameMinuteInDays(*_clock, -1));
        for (const std::shared_ptr<ISocialProfile>& info : adapter->friendsInfo()) {
            const Value entry = getFriendData(info->vid());
            // Only people known to both the social network and the server go further.
            if (entry.isUndefined()) continue;
            const Value profile = entry.get("profile");
            const Value rateValue = profile.get("bonus_rate");
            // Missing or malformed server fields fall back to a rate of 0, the money talent and
            // level 0.
            const double rate = finiteNumber(rateValue) ? rateValue.asNumber() : 0;
            const Value talentValue = profile.get("talent");
            const std::string talent = talentValue.isText() ? talentValue.asText() : Talents::TALENT_MONEY;
            const Value levelValue = profile.get("level");
            const int32_t level = finiteNumber(levelValue) ? levelValue.toInt32() : 0;
            // An existing record is left as it is, even if the server's rate or talent has
            // changed. An unreadable one counts as missing here and is overwritten by a fresh one.
            if (!record(info->vid())) {
                Record fresh;
                fresh.id = info->vid();
                fresh.displayName = info->nameFull();
                fresh.bonusRate = rate;
                // With the default counts of 0 calls out of 1, a new friend can be called straight
                // away.
                fresh.lastCall = dayAgo;
                fresh.talent = talent;
                put(fresh);
            }
            // A repeated call neither duplicates a described friend nor refreshes the one already
            // listed.
            if (!getFriendAsset(info->vid()))
                _assets.push_back(std::make_shared<FriendGlobalAsset>(info->vid(), info->photo(),
                                                                      info->nameFull(), level, talent, rate));
        }
    }
    flush();
}

Value FriendsController::getFriendData(const std::string& authKey) const {
    // The first matching entry wins; entries that are not objects or lack a text key are passed
    // over.
    for (const Value& entry : _friendsData.asList())
        if (entry.isObject() && entry.get("auth_key").isText() && entry.get("auth_key").asText() == authKey)
            return entry;
    return Value();
}

std::shared_ptr<FriendGlobalAsset> FriendsController::getFriendAsset(const std::string& id) const {
    for (const auto& asset : _assets)
        if (asset->id() == id) return asset;
    return nullptr;
}

void FriendsController::setSelectedFriend(const std::string& id) {
    for (Record& record : records()) {
        const bool chosen = record.id == id;
        // Only records whose flag really changes are written: normally the old choice and the new
        // one. An id without a record just clears the old choice.
        if (record.selected == chosen) continue;
        record.selected = chosen;
        put(record);
    }
    flush();
    changePropertySignal.dispatch(SET_FRIEND);
}

std::shared_ptr<FriendGlobalAsset> FriendsController::getSelectedFriend() {
    for (Record& record : records()) {
        if (!record.selected) continue;
        // The result can still be null when the chosen record has no described friend in this run.
        if (record.calledCount < record.callMaxCount) return getFriendAsset(record.id);
        // A used-up choice is cleared and saved without dispatching the signal, so this getter can
        // write to the store.
        record.selected = false;
        put(record);
        flush();
    }
    return nullptr;
}

void FriendsController::resetSelectFriend() {
    for (Record& record : records()) {
        if (!record.selected) continue;
        record.selected = false;
        put(record);
        flush();
    }
    // Sent even when nothing was selected, so listeners should not take it as proof of a change.
    changePropertySignal.dispatch(SET_FRIEND);
}

bool FriendsController::friendCanBeCalled(const std::string& id) const {
    const auto stored = record(id);
    // With the default limit of 1, a count of 0 passes and a count of 1 fails until register_()
    // resets it.
    return stored && stored->calledCount < stored->callMaxCount;
}

// Counts the call without asking whether the limit is reached; that check belongs to
// friendCanBeCalled() and getSelectedFriend().
void FriendsController::friendCalled(const std::string& id) {
    auto stored = record(id);
    if (!stored) {
        platform::core::Log::error("friends: a call of " + id + ", who has no record, is not counted");
        return;
    }
    // Stopping at the largest value avoids signed overflow, which is undefined.
    if (stored->calledCount < std::numeric_limits<int32_t>::max()) stored->calledCount += 1;
    // The daily reset leaves the priority alone, so it goes on growing with every counted call.
    if (stored->priority < std::numeric_limits<int32_t>::max()) stored->priority += 1;
    // register_() compares this time with its cutoff to decide when the count returns to 0.
    stored->lastCall = static_cast<double>(_clock->nowMs());
    put(*stored);
    flush();
}

int32_t FriendsController::getFriendPriority(const std::string& id) const {
    const auto stored = record(id);
    return stored ? stored->priority : 0;
}

int32_t FriendsController::getTalentReward(const std::string& name, const RoomSkillLevelAsset& roomLevel) {
    // The talent and rate come from the friend described in this run, not from the stored record,
    // and the lookup may clear a used-up choice.
    const auto chosen = getSelectedFriend();
    if (!chosen || chosen->talent() != name) return 0;
    // A reward of 200 at a rate of 12.5 adds 25.
    if (name == Talents::TALENT_MONEY) return share(roomLevel.softMoneyReward(), chosen->bonusRate());
    if (name == Talents::TALENT_EXP) return share(roomLevel.userExperience(), chosen->bonusRate());
    if (name == Talents::TALENT_ENERGY) return share(roomLevel.enterCost(), chosen->bonusRate());
    if (name == Talents::TALENT_FOUND) return 1;
    return 0;
}

void FriendsController::roomCompleted(const std::shared_ptr<PlayRoomCompleteParams>&) {
    // The call must be counted before the choice is cleared, since the choice is what identifies
    // the friend. Rewards have to be asked for earlier still: afterwards getTalentReward() finds
    // no chosen friend and returns 0.
    if (const auto chosen = getSelectedFriend()) friendCalled(chosen->id());
    resetSelectFriend();
}

}  // namespace game
