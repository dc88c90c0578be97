#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace platform::core {
class Clock;
}

namespace game {

// Small readings that several record kinds share: plain members of nested objects,
// list-valued keys, the units of durations and the localised texts that records name.
class AssetValues {
public:
    using Value = platform::core::Value;

    static constexpr double SECOND_MS = 1000;
    static constexpr double MINUTE_MS = 60 * SECOND_MS;
    static constexpr double HOUR_MS = 60 * MINUTE_MS;
    static constexpr double DAY_MS = 24 * HOUR_MS;

    // The text forms of the values, leaving out null elements (a list of names has no
    // use for a name that is not there).
    static std::vector<std::string> texts(const std::vector<Value>& values);
    // The entries of a list-valued key: the elements of an array, or the value itself
    // standing for a list of one; nothing when it is missing or false-like.
    static std::vector<Value> entries(const Value& value);
    // The member `name` of an object as it stands in the file (no unwrapping, no
    // template), as text; none when the value is no object or the member is missing or
    // false-like.
    static std::optional<std::string> memberText(const Value& object, std::string_view name);

    // Durations read in the unit a record's table gives, in milliseconds.
    static double secondsToMs(double seconds) { return seconds * SECOND_MS; }
    static double minutesToMs(double minutes) { return minutes * MINUTE_MS; }
    static double hoursToMs(double hours) { return hours * HOUR_MS; }
    static double daysToMs(double days) { return days * DAY_MS; }
    // The moment `days` calendar days after `epochMs` in the clock's local time: the
    // day of the date moves, the clock time stays (so a day across a daylight-saving
    // change is not 24 hours). A fraction of a day is dropped.
    static int64_t addLocalDays(const platform::core::Clock& clock, int64_t epochMs, double days);

    // The localised text of the key in the current language; before the texts are
    // loaded, and for a key they lack, "no key found " and the key.
    static std::string localized(const std::string& key);
};

}  // namespace game
