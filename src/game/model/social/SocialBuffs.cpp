/*
 * Keeps the timed buffs in two matched forms: a list in memory that lookups search, and an object
 * in the local store that outlasts the process. The list is filled from the store once, by
 * start(), which the calls that use the list run first. addBuff and removeBuff then change both
 * forms and flush, with _keys linking a listed buff to its stored entry. Lookups drop expired
 * buffs first, so even asking for a power can write to the store.
 */
#include "game/model/social/SocialBuffs.h"

#include <algorithm>
#include <cmath>

#include "game/GlobalConst.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/time/LocalCalendar.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

constexpr int REMINDER_HOURS = 5;

}  // namespace

void SocialBuffs::inject(platform::mvc::Injector& in) {
    in.fill(_clock);
    // Notifications are optional: without a mapping the buffs work with no reminder, which is why
    // the pointer is tested before use.
    fillIfMapped(in, _notifications);
}

void SocialBuffs::register_() {
    start();
}

platform::runtime::LocalStore& SocialBuffs::store() {
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

Value SocialBuffs::entryOf(const SocialBuff& buff) {
    Value entry = Value::object();
    entry.set("target", buff.target);
    entry.set("talent", buff.talent);
    entry.set("power", buff.power);
    entry.set("timeStamp", Value::date(static_cast<double>(buff.timeStamp)));
    entry.set("sender", buff.sender);
    return entry;
}

// Earlier builds wrote the time as milliseconds under "time" and no sender.
std::shared_ptr<SocialBuff> SocialBuffs::read(const Value& entry) {
    // Target and talent must be text, while power is converted rather than checked, so its type
    // never rejects an entry.
    if (!entry.isObject() || !entry.get("target").isText() || !entry.get("talent").isText()) return nullptr;
    const Value stamp = entry.get("timeStamp").isUndefined() ? entry.get("time") : entry.get("timeStamp");
    double time = 0;
    if (stamp.isDate())
        time = stamp.asDate();
    else if (stamp.isNumber())
        time = stamp.asNumber();
    else
        return nullptr;
    // Casting NaN or infinity to int64_t is undefined, so such a time is turned away before the
    // cast below.
    if (!std::isfinite(time)) return nullptr;  // an invalid date
    const Value sender = entry.get("sender");
    return std::make_shared<SocialBuff>(entry.get("target").asText(), entry.get("talent").asText(),
                                        entry.get("power").toNumber(), static_cast<int64_t>(time),
                                        sender.isText() ? sender.asText() : "");
}

std::string SocialBuffs::newKey(const Value& entries, int64_t timeStamp) const {
    std::string base;
    Value::appendDateText(base, static_cast<double>(timeStamp), _clock.get());
    // The number rises from 1 until the key is free: two buffs whose times give the same text end
    // in " #1" and " #2". Without it the second would overwrite the first.
    for (int sequence = 1;; ++sequence) {
        std::string key = base + " #" + std::to_string(sequence);
        if (!entries.asObject().has(key)) return key;
    }
}

// An object is handed back as it stands. addBuff and removeBuff edit the result in place and then
// only mark the key changed, so they rely on it sharing its contents with the store.
Value SocialBuffs::storedEntries() {
    const Value stored = store().get(STORE_KEY);
    if (stored.isObject()) return stored;
    Value entries = Value::object();
    if (stored.isList()) {
        // The list form: every element is kept, each under a key of its own.
        for (size_t i = 0; i < stored.size(); ++i) {
            const Value element = stored.at(i);
            const auto buff = read(element);
            // An element that can be read is rewritten in the present form; one that cannot is
            // kept as it was, so a bad third element lands under "unread #3".
            entries.set(buff ? newKey(entries, buff->timeStamp) : "unread #" + std::to_string(i + 1),
                        buff ? entryOf(*buff) : element);
        }
    } else if (!stored.isUndefined()) {
        // Nothing stored at all is an ordinary first start and passes without this warning.
        platform::core::Log::warning("social buffs: the stored buffs are no object and start again");
    }
    store().set(STORE_KEY, entries);
    store().flush();
    // Read back so that callers get the store's own value, as they do when an object was already
    // there.
    return store().get(STORE_KEY);
}

void SocialBuffs::start() {
    if (_started) return;
    // Set before the work, because checkBuffsTime calls start() again and would otherwise recurse
    // without end.
    _started = true;
    const Value entries = storedEntries();
    bool unreadable = false;
    for (const auto& [key, entry] : entries.asObject()) {
        auto buff = read(entry);
        if (!buff) {
            // A skipped entry stays in the store; only the list goes without it.
            unreadable = true;
            continue;
        }
        // The key is noted before the move, after which buff would be null.
        _keys[buff.get()] = key;
        _buffs.push_back(std::move(buff));
    }
    if (unreadable) platform::core::Log::warning("social buffs: unreadable entries are skipped");
    checkBuffsTime();
}

const std::vector<std::shared_ptr<SocialBuff>>& SocialBuffs::buffs() {
    start();
    return _buffs;
}

void SocialBuffs::checkBuffsTime() {
    start();
    const int64_t dayAgo = sameMinuteInDays(*_clock, -1);
    // Collected first, because removeBuff erases from _buffs and would invalidate a loop running
    // over it.
    std::vector<std::shared_ptr<SocialBuff>> expired;
    for (const auto& buff : _buffs)
        if (buff->timeStamp < dayAgo) expired.push_back(buff);
    for (const auto& buff : expired) removeBuff(buff);
}

std::shared_ptr<SocialBuff> SocialBuffs::getBuffForTarget(const std::string& room,
                                                          const std::string& talent) {
    checkBuffsTime();
    // Several buffs may match, since addBuff does not look for an existing one; the earliest in
    // the list wins.
    for (const auto& buff : _buffs)
        if (buff->target == room && buff->talent == talent) return buff;
    return nullptr;
}

double SocialBuffs::getPowerForTarget(const std::string& room, const std::string& talent) {
    const auto buff = getBuffForTarget(room, talent);
    return buff ? buff->power : 0;
}

std::shared_ptr<SocialBuff> SocialBuffs::addBuff(const std::string& room, const std::string& talent,
                                                 double power, const std::string& sender) {
    // Loading must come first: otherwise a later start() would read the new entry back and list
    // the buff twice.
    start();
    auto buff = std::make_shared<SocialBuff>(room, talent, power, _clock->nowMs(), sender);
    Value entries = storedEntries();
    const std::string key = newKey(entries, buff->timeStamp);
    entries.set(key, entryOf(*buff));
    store().markChanged(STORE_KEY, key);
    store().flush();
    _keys[buff.get()] = key;
    _buffs.push_back(buff);
    if (_notifications)
        _notifications->addNotifi({LocalNotificationsTypes::ROOM_BUFF.name,
                                   static_cast<double>(topOfHourIn(*_clock, REMINDER_HOURS))});
    platform::core::Log::info("social buffs: a buff of " + talent + " for " + room);
    return buff;
}

void SocialBuffs::removeBuff(const std::shared_ptr<SocialBuff>& buff) {
    start();
    const auto found = std::find(_buffs.begin(), _buffs.end(), buff);
    // A null buff, or one no longer in the list, is ignored, so a second removal changes nothing.
    if (!buff || found == _buffs.end()) return;
    _buffs.erase(found);
    const auto key = _keys.find(buff.get());
    if (key != _keys.end()) {
        Value entries = storedEntries();
        entries.asObject().remove(key->second);
        store().markChanged(STORE_KEY, key->second);
        store().flush();
        _keys.erase(key);
    }
    // The one reminder serves all buffs, so it stays until the list is empty.
    if (_buffs.empty() && _notifications)
        _notifications->removeNotifi(LocalNotificationsTypes::ROOM_BUFF.name);
    platform::core::Log::info("social buffs: the buff of " + buff->talent + " for " + buff->target +
                              " is gone");
}

}  // namespace game
