#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the device's local notifications. A desktop shows none: what
// is scheduled stays pending until it is cancelled, and every step goes to the event
// journal (sdk "notifications": "schedule" with the id and the time in ms, "cancel" with
// the id) and to the log ("notification: add craft_done 2027-01-01T09:00:00+00:00",
// "notification: remove craft_done"). A notification is filed by its tag and id, as a
// device files it.
class LocalNotificationsSdk {
public:
    struct Pending {
        std::string tag;
        int32_t id;
        int64_t atMs;
    };

    LocalNotificationsSdk(EventJournal& journal, const core::Clock& clock)
        : _journal(journal), _clock(clock) {}

    // Schedules the notification at `atMs`; one pending under the same id is replaced.
    void schedule(const std::string& tag, int32_t id, int64_t atMs);
    // Cancels the pending notification of the id, if there is one.
    void cancel(const std::string& tag, int32_t id);

    bool isPending(int32_t id) const;
    // In the order they were scheduled.
    const std::vector<Pending>& pending() const { return _pending; }

    // A moment in the clock's local time with its offset, "2027-01-01T09:00:00+00:00".
    static std::string localTimeText(const core::Clock& clock, int64_t epochMs);

private:
    EventJournal& _journal;
    const core::Clock& _clock;
    std::vector<Pending> _pending;
};

}  // namespace platform::native
