#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the device's local notifications. A desktop shows none: what
// is scheduled stays pending until it is cancelled, and every step goes to the event
// journal under the sdk "notifications": "init", "channel" with the channel's id,
// "schedule" with the notification's id, its alarm id and its time in ms, "cancel" with
// the notification's id (when the alarm is pending) and the alarm id, "touch" with the
// notification's id. The log tells the kind and the local time
// ("notification: add craft_done 2027-01-01T09:00:00+00:00"), never the texts.
//
// Alarm ids count 1, 2, ... for the storage folder: the next one is kept in the alarm file
// (none: in memory only). A start opened by a tap on a notification is given as the
// launch notification and reported to the first touch handler, as not active.
class LocalNotificationsSdk {
public:
    struct Settings {
        int32_t id = 0;
        std::string title;
        std::string message;
        int64_t atMs = 0;
        // Empty off Android.
        std::string channel;
        // The kind, for the log.
        std::string tag;
    };
    struct Pending {
        std::string tag;
        int32_t id;
        int32_t alarm;
        int64_t atMs;
    };
    // A touched notification: its id, and whether the game was active then.
    using TouchHandler = std::function<void(int32_t id, bool active)>;

    LocalNotificationsSdk(EventJournal& journal, const core::Clock& clock, std::string alarmFile = {});

    void init();
    void registerChannel(const std::string& id, const std::string& name, const std::string& description);
    // Schedules the notification; its alarm id, or 0 when the time is no time.
    int32_t schedule(const Settings& settings);
    // Cancels the pending alarm, if there is one.
    void cancel(int32_t alarm);

    void setTouchHandler(TouchHandler handler);
    // The tap that started the game; reported once a handler is set.
    void setLaunchNotification(int32_t id);
    // The player taps a notification.
    void touch(int32_t id, bool active);

    bool initialised() const { return _initialised; }
    const std::optional<std::string>& channel() const { return _channel; }
    bool isPending(int32_t id) const;
    // In the order they were scheduled.
    const std::vector<Pending>& pending() const { return _pending; }

    // A moment in the clock's local time with its offset, "2027-01-01T09:00:00+00:00".
    static std::string localTimeText(const core::Clock& clock, int64_t epochMs);

private:
    int32_t nextAlarm();

    EventJournal& _journal;
    const core::Clock& _clock;
    std::string _alarmFile;
    int32_t _lastAlarm = -1;
    bool _initialised = false;
    std::optional<std::string> _channel;
    std::vector<Pending> _pending;
    TouchHandler _touched;
    std::optional<int32_t> _launch;
};

}  // namespace platform::native
