#include "game/model/localNotification/LocalNotifiControllerImp.h"

#include <cmath>

#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/native/LocalNotificationsSdk.h"

namespace game {

namespace {

// The range of a date: 100,000,000 days either way of the epoch.
constexpr double LATEST_MS = 8.64e15;

}  // namespace

void LocalNotifiControllerImp::inject(platform::mvc::Injector& in) {
    in.fill(_clock);
    fillIfMapped(in, _sdk);
}

int64_t LocalNotifiControllerImp::shownAt(int64_t epochMs) const {
    platform::core::LocalTime local = _clock->toLocal(epochMs);
    if (local.hour >= EARLIEST_HOUR) return epochMs;
    local.hour = MOVED_TO_HOUR;
    return _clock->fromLocal(local);
}

void LocalNotifiControllerImp::addNotifi(const LocalNotification& notification) {
    const LocalNotificationsTypes::Type* type = LocalNotificationsTypes::find(notification.type);
    if (!type) {
        platform::core::Log::error("notifications: no notification type " + notification.type +
                                   ", nothing is scheduled");
        return;
    }
    if (!(std::abs(notification.date) <= LATEST_MS)) {
        platform::core::Log::error(std::string("notifications: ") + type->name +
                                   " has no time, nothing is scheduled");
        return;
    }
    if (!_sdk) return;
    if (_sdk->isPending(type->id)) _sdk->cancel(type->name, type->id);
    _sdk->schedule(type->name, type->id, shownAt(static_cast<int64_t>(notification.date)));
}

void LocalNotifiControllerImp::removeNotifi(const std::string& name) {
    const LocalNotificationsTypes::Type* type = LocalNotificationsTypes::find(name);
    if (!type) {
        platform::core::Log::error("notifications: no notification type " + name + " to cancel");
        return;
    }
    if (_sdk) _sdk->cancel(type->name, type->id);
}

}  // namespace game
