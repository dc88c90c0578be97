/*
 * Tracks scheduled notifications as a list of pending entries, each pairing the caller's
 * notification id with an alarm number drawn from a counter that can outlive the process.
 * Scheduling adds an entry and cancelling by alarm number takes it out, while a touch leaves the
 * list alone. A launch tap waits in its own slot until a handler is set, then takes the same path
 * as a later touch.
 */
#include "platform/native/LocalNotificationsSdk.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

namespace platform::native {

namespace {

constexpr const char* SDK = "notifications";

}  // namespace

LocalNotificationsSdk::LocalNotificationsSdk(EventJournal& journal, const core::Clock& clock,
                                             std::string alarmFile)
    : _journal(journal), _clock(clock), _alarmFile(std::move(alarmFile)) {}

std::string LocalNotificationsSdk::localTimeText(const core::Clock& clock, int64_t epochMs) {
    const core::LocalTime t = clock.toLocal(epochMs);
    // The sign is printed on its own, because division would lose it for offsets under an hour:
    // -30 gives '-', 30 / 60 = 0 and 30 % 60 = 30, so "-00:30".
    const int offset = std::abs(t.utcOffsetMinutes);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year,
                                     t.month, t.day, t.hour, t.minute, t.second,
                                     t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    // snprintf returns the length it wanted to write, or a negative number on failure; the clamp
    // keeps it within 0 to 63.
    return std::string(text, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

void LocalNotificationsSdk::init() {
    _initialised = true;
    _journal.record(SDK, "init");
}

void LocalNotificationsSdk::registerChannel(const std::string& id, const std::string& name,
                                            const std::string& description) {
    _channel = id;
    _journal.record(SDK, "channel", {{"id", id}, {"name", name}, {"description", description}});
}

int32_t LocalNotificationsSdk::nextAlarm() {
    // A negative count means that the file has not been read yet.
    if (_lastAlarm < 0) {
        _lastAlarm = 0;
        if (!_alarmFile.empty()) {
            std::ifstream in(_alarmFile);
            long long stored = 0;
            // A missing, unreadable or out-of-range file counts from the start again.
            if (in >> stored && stored > 0 && stored < INT32_MAX) _lastAlarm = static_cast<int32_t>(stored);
        }
    }
    // A stored 41 gives 42; after INT32_MAX the count returns to 1, so an alarm id is positive.
    _lastAlarm = _lastAlarm == INT32_MAX ? 1 : _lastAlarm + 1;
    if (!_alarmFile.empty()) {
        std::ofstream out(_alarmFile, std::ios::trunc);
        out << _lastAlarm << '\n';
        if (!out) core::Log::error("notification: the alarm count cannot be written to " + _alarmFile);
    }
    return _lastAlarm;
}

int32_t LocalNotificationsSdk::schedule(const Settings& settings) {
    const int32_t alarm = nextAlarm();
    // One pending entry per notification id: if id 7 is alarm 3 and is scheduled again as alarm 4,
    // a later cancel of 3 finds nothing and leaves 4 pending.
    std::erase_if(_pending, [&](const Pending& pending) { return pending.id == settings.id; });
    _pending.push_back({settings.tag, settings.id, alarm, settings.atMs});
    _journal.record(SDK, "schedule",
                    {{"id", std::to_string(settings.id)},
                     {"alarm", std::to_string(alarm)},
                     {"at", std::to_string(settings.atMs)}});
    core::Log::info("notification: add " + settings.tag + " " + localTimeText(_clock, settings.atMs));
    return alarm;
}

void LocalNotificationsSdk::cancel(int32_t alarm) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [alarm](const Pending& pending) { return pending.alarm == alarm; });
    if (found == _pending.end()) {
        // An alarm of an earlier run, or one already shown: the device has nothing to drop.
        _journal.record(SDK, "cancel", {{"alarm", std::to_string(alarm)}});
        return;
    }
    // The entry is read here and for the log before the erase, which invalidates the iterator.
    _journal.record(SDK, "cancel", {{"id", std::to_string(found->id)}, {"alarm", std::to_string(alarm)}});
    core::Log::info("notification: remove " + found->tag);
    _pending.erase(found);
}

void LocalNotificationsSdk::setTouchHandler(TouchHandler handler) {
    _touched = std::move(handler);
    // The slot is emptied before the handler runs, so a handler that sets another one does not get
    // the launch reported twice.
    if (_touched && _launch) touch(*std::exchange(_launch, std::nullopt), false);
}

void LocalNotificationsSdk::setLaunchNotification(int32_t id) {
    _launch = id;
}

void LocalNotificationsSdk::touch(int32_t id, bool active) {
    _journal.record(SDK, "touch", {{"id", std::to_string(id)}, {"active", active ? "true" : "false"}});
    if (_touched) _touched(id, active);
}

bool LocalNotificationsSdk::isPending(int32_t id) const {
    return std::any_of(_pending.begin(), _pending.end(),
                       [id](const Pending& pending) { return pending.id == id; });
}

}  // namespace platform::native
