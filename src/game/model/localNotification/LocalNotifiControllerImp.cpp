/*
 * Schedules the device's reminders and keeps each kind's alarm number, with the player's consent
 * flag, in one stored settings object. register_ makes the device ready, and until it has done so
 * adding and removing have no effect on the device. When the player is ready, consent leads to the
 * periodical reminders and its absence to a request. Consent can also come from a watched game
 * event, which ends in requestPermission. Callbacks are guarded by the controller's liveness.
 */
#include "game/model/localNotification/LocalNotifiControllerImp.h"

#include <cmath>

#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/assets/text/TextItem.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/data/Statistics.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/localNotification/PushNotifyController.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddNotifyRequest.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/native/LocalNotificationsSdk.h"
#include "platform/native/PushSdk.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

// The range of a date: 100,000,000 days either way of the epoch.
constexpr double LATEST_MS = 8.64e15;

// A key's text, or the localisation's missing-key answer: the variants are probed one past
// the last, which is no fault to warn of.
std::string text(const std::string& key) {
    const auto localization = LocalizationController::instance();
    const auto item = localization ? localization->getTextItem(key) : nullptr;
    return item ? item->render() : LocalizationController::NO_KEY_FOUND + key;
}

}  // namespace

LocalNotifiControllerImp::LocalNotifiControllerImp() = default;

// The touch handler it left with the device's notifications is guarded by its liveness; a
// restart's new service sets its own.
LocalNotifiControllerImp::~LocalNotifiControllerImp() = default;

// The clock is filled first because the fallback random source takes its seed from it. The SDKs
// and the request notification may stay null, and their users check for that.
void LocalNotifiControllerImp::inject(platform::mvc::Injector& in) {
    in.fill(_clock);
    fillIfMapped(in, _random);
    fillIfMapped(in, _sdk);
    fillIfMapped(in, _push);
    fillIfMapped(in, _ntfAddNotifyRequest);
    if (!_random) _random = std::make_shared<platform::core::Random>(static_cast<uint64_t>(_clock->nowMs()));
}

platform::runtime::LocalStore& LocalNotifiControllerImp::store() {
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

// Gives back an object whatever was stored. A caller that writes to it must then call markChanged
// and flush on the store, as addNotifi does.
Value LocalNotifiControllerImp::settings() {
    Value stored = store().get(STORE_KEY);
    if (stored.isObject()) return stored;
    // A value of another shape holds nothing to keep: it starts again as an empty object.
    if (!stored.isNullish())
        platform::core::Log::warning("notifications: the stored settings are no object and start again");
    store().set(STORE_KEY, Value::object());
    store().flush();
    return store().get(STORE_KEY);
}

// A missing flag, or one that is not a boolean, counts as no consent.
bool LocalNotifiControllerImp::allowed() {
    const Value stored = settings().get(ALLOWED);
    return stored.isBoolean() && stored.asBoolean();
}

// Runs at start and again from requestPermission. Off Android the device's notifications are
// initialised only once consent is stored; on Android this happens at once, together with the
// channel that addNotifi names.
void LocalNotifiControllerImp::register_() {
    if (GlobalConst::IS_DESKTOP() || !_sdk) return;
    const bool android = GlobalConst::IS_ANDROID();
    if (allowed() || android) {
        _sdk->init();
        if (android) _sdk->registerChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
        _available = true;
        if (_push) PushNotifyController::init(*_push, android);
    }
    // The check keeps a second run from adding another listener while the first still waits.
    if (!_playerReady.connected())
        _playerReady = ServerAPI::playerReadySignal().addOnce(_life.guard([this] { onPlayerReady(); }));
    _sdk->setTouchHandler(_life.guard([this](int32_t id, bool active) { onTouched(id, active); }));
}

// Only the hour is replaced, so a time too early in the day moves later on the same local date and
// keeps its minutes.
int64_t LocalNotifiControllerImp::shownAt(int64_t epochMs) const {
    platform::core::LocalTime local = _clock->toLocal(epochMs);
    if (local.hour >= EARLIEST_HOUR) return epochMs;
    local.hour = MOVED_TO_HOUR;
    return _clock->fromLocal(local);
}

void LocalNotifiControllerImp::addNotifi(const LocalNotification& notification) {
    const LocalNotificationType* type = LocalNotificationsTypes::find(notification.type);
    if (!type) {
        platform::core::Log::error("notifications: no notification type " + notification.type +
                                   ", nothing is scheduled");
        return;
    }
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with infinite and too distant dates. What passes fits the int64_t cast below.
    if (!(std::abs(notification.date) <= LATEST_MS)) {
        platform::core::Log::error(std::string("notifications: ") + type->name +
                                   " has no time, nothing is scheduled");
        return;
    }
    if (!_available) return;
    const auto [title, message] = notification.randomPushMessage(text, *_random);
    platform::native::LocalNotificationsSdk::Settings device;
    device.id = type->chanel;
    device.title = title;
    device.message = message;
    device.atMs = shownAt(static_cast<int64_t>(notification.date));
    if (GlobalConst::IS_ANDROID()) device.channel = CHANNEL_ID;
    device.tag = type->name;
    // Must come before the new alarm number is stored: it reads the old number from the settings,
    // and once that is overwritten the earlier alarm could no longer be cancelled.
    removeNotifi(type->name);
    const int32_t alarm = _sdk->schedule(device);
    settings().set(type->name, alarm);
    store().markChanged(STORE_KEY);
    store().flush();
}

void LocalNotifiControllerImp::removeNotifi(const std::string& name) {
    const LocalNotificationType* type = LocalNotificationsTypes::find(name);
    if (!type) {
        platform::core::Log::error("notifications: no notification type " + name + " to cancel");
        return;
    }
    if (!_available) return;
    const Value alarm = settings().get(type->name);
    // A stored 0 or a value that is no number means there is no alarm to cancel. The stored number
    // itself stays until addNotifi overwrites it.
    if (alarm.isNumber() && alarm.toInt32() != 0) _sdk->cancel(alarm.toInt32());
}

// The order matters: the flag is stored first so that register_ finds consent, and register_ must
// make the device available before the reminders are added, or addNotifi would drop them.
void LocalNotifiControllerImp::requestPermission() {
    stopListeningForPermission();
    settings().set(ALLOWED, true);
    store().markChanged(STORE_KEY);
    store().flush();
    register_();
    schedulePeriodical();
}

// Can be repeated, since addNotifi cancels the pending alarm of a kind before it schedules the new
// one.
void LocalNotifiControllerImp::schedulePeriodical() {
    for (const LocalNotification& reminder : periodicalNotification()) addNotifi(reminder);
}

void LocalNotifiControllerImp::onPlayerReady() {
    // Two levels of optional: the outer says that a tap is waiting to be recorded, the inner holds
    // the kind's name. A tap with id 9 is recorded with the name "craft_done", one with an unknown
    // id without a name. The reset keeps one tap from being recorded twice.
    if (_openedBy) {
        Value args = Value::object();
        if (*_openedBy) args.set("name", **_openedBy);
        _openedBy.reset();
        const Statistics::Case opened(StatisticsEvent(OPEN_BY_NOTIFY, args));
    }
    if (allowed())
        schedulePeriodical();
    else if (_ntfAddNotifyRequest)
        _ntfAddNotifyRequest->dispatch();
}

void LocalNotifiControllerImp::onTouched(int32_t id, bool active) {
    if (active) {
        // The device reports the notification's id; its alarm is the one stored for its kind.
        if (const auto name = LocalNotificationsTypes::selectionNotification(id)) removeNotifi(*name);
        return;
    }
    _openedBy = LocalNotificationsTypes::selectionNotification(id);
    // A tap that resumes a game whose player is ready already is recorded at the next
    // moment the player is ready.
    if (!_playerReady.connected())
        _playerReady = ServerAPI::playerReadySignal().addOnce(_life.guard([this] { onPlayerReady(); }));
}

// Waits for one event on one target, the first entry of the trigger's location. A new call
// replaces the earlier wait, and an empty target, another pair of event and status or an absent
// signal leaves nothing listened to.
void LocalNotifiControllerImp::listenForPermission(const EventParams& trigger,
                                                   const PermissionEvents& events) {
    stopListeningForPermission();
    const std::vector<std::string> location = trigger.location();
    const std::string target = location.empty() ? std::string() : location.front();
    if (target.empty()) return;
    // The lambdas below copy the target, as they run after this call has returned. A match goes
    // through requestPermission, which ends the listening.
    const auto matched = [this] {
        platform::core::Log::info("notifications: the enabling event happened");
        requestPermission();
    };
    const EventType& type = trigger.event();
    const EventStatus& status = trigger.status();
    if (type == EventType::ITEM && status == EventStatus::RECEIVED && events.itemReceived) {
        _permissionEvents.push_back(events.itemReceived->add(
            _life.guard([target, matched](const std::shared_ptr<InventoryItemAsset>& item, int) {
                if (item && item->id() == target) matched();
            })));
    } else if (type == EventType::ITEM && status == EventStatus::USED && events.itemUsed) {
        _permissionEvents.push_back(events.itemUsed->add(
            _life.guard([target, matched](const std::shared_ptr<InventoryItemAsset>& item) {
                if (item && item->id() == target) matched();
            })));
    } else if (type == EventType::QUEST && status == EventStatus::COMPLETED && events.questCompleted) {
        _permissionEvents.push_back(
            events.questCompleted->add(_life.guard([target, matched](const std::shared_ptr<Quest>& quest) {
                // The quest's asset is checked as well as the quest, so a quest without one is no
                // match.
                if (quest && quest->questAsset() && quest->questAsset()->id() == target) matched();
            })));
    } else if (type == EventType::QUEST && status == EventStatus::STARTED && events.questStarted) {
        _permissionEvents.push_back(
            events.questStarted->add(_life.guard([target, matched](const std::shared_ptr<Quest>& quest) {
                if (quest && quest->questAsset() && quest->questAsset()->id() == target) matched();
            })));
    }
}

// Used both before a new wait and when consent comes, so at most one listener is held at a time.
void LocalNotifiControllerImp::stopListeningForPermission() {
    _permissionEvents.clear();
}

}  // namespace game
