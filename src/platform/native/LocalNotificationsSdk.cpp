#include "platform/native/LocalNotificationsSdk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace platform::native {

namespace {

constexpr const char* SDK = "notifications";

}  // namespace

std::string LocalNotificationsSdk::localTimeText(const core::Clock& clock, int64_t epochMs) {
    const core::LocalTime t = clock.toLocal(epochMs);
    const int offset = std::abs(t.utcOffsetMinutes);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year,
                                     t.month, t.day, t.hour, t.minute, t.second,
                                     t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return std::string(text, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

void LocalNotificationsSdk::schedule(const std::string& tag, int32_t id, int64_t atMs) {
    std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
    _pending.push_back({tag, id, atMs});
    _journal.record(SDK, "schedule", {{"id", std::to_string(id)}, {"at", std::to_string(atMs)}});
    core::Log::info("notification: add " + tag + " " + localTimeText(_clock, atMs));
}

void LocalNotificationsSdk::cancel(const std::string& tag, int32_t id) {
    std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
    _journal.record(SDK, "cancel", {{"id", std::to_string(id)}});
    core::Log::info("notification: remove " + tag);
}

bool LocalNotificationsSdk::isPending(int32_t id) const {
    return std::any_of(_pending.begin(), _pending.end(),
                       [id](const Pending& pending) { return pending.id == id; });
}

}  // namespace platform::native
