/*
 * Pins down the static helpers that turn raw JSON values into lists, texts, durations and dates.
 * Most checks are tables of an input beside its expected result, and a failing row prints its
 * input. Dates go through a virtual clock with a fixed offset, so the results do not depend on the
 * machine's time zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetValues.h"
#include "game/model/text/LocalizationController.h"
#include "platform/core/Clock.h"

using namespace game;
using platform::core::Value;

TEST(AssetValues, EntriesOfAListValuedKey) {
    const struct {
        const char* json;
        size_t size;
    } cases[] = {
        {R"([{"a": 1}, {"a": 2}])", 2},  // an array gives its elements
        {R"([])", 0},
        {R"({"a": 1})", 1},  // one object stands for a list of one
        {R"("room")", 1},
        {R"(0)", 0},  // false-like values are missing
        {R"(false)", 0},
        {R"("")", 0},
        {R"(null)", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetValues::entries(Value::fromJson(c.json)).size(), c.size) << c.json;
    // A default-built value, which is not the same as a JSON null, gives no entries either.
    EXPECT_TRUE(AssetValues::entries(Value()).empty());
}

TEST(AssetValues, TextsLeaveOutNullElements) {
    // Both the null and the default-built value are dropped, and the number 5 becomes the text
    // "5".
    const std::vector<Value> values{Value("a"), Value::null(), Value(5), Value()};
    EXPECT_EQ(AssetValues::texts(values), (std::vector<std::string>{"a", "5"}));
}

TEST(AssetValues, MemberTextIsThePlainMember) {
    const Value object = Value::fromJson(R"({"type": "room", "n": 150, "zero": 0, "off": false, "empty": "",
                                             "wrapped": {"value": "x"}, "tpl": "{root}"})");
    EXPECT_EQ(AssetValues::memberText(object, "type"), "room");
    EXPECT_EQ(AssetValues::memberText(object, "n"), "150");
    EXPECT_EQ(AssetValues::memberText(object, "tpl"), "{root}");  // never rendered
    for (const char* missing : {"zero", "off", "empty", "absent"})
        EXPECT_EQ(AssetValues::memberText(object, missing), std::nullopt) << missing;
    // No `value` unwrapping: a nested object is its generic text form.
    EXPECT_NE(AssetValues::memberText(object, "wrapped"), "x");
    // Members are looked up in objects only: an array is not searched for an element that has the
    // member, and a plain text has none.
    EXPECT_EQ(AssetValues::memberText(Value::fromJson(R"([{"type": "room"}])"), "type"), std::nullopt);
    EXPECT_EQ(AssetValues::memberText(Value("room"), "type"), std::nullopt);
}

TEST(AssetValues, DurationUnits) {
    EXPECT_EQ(AssetValues::secondsToMs(90), 90000);
    // Fractions are kept: 2.5 minutes are 150 seconds, or 150000 ms.
    EXPECT_EQ(AssetValues::minutesToMs(2.5), 150000);
    EXPECT_EQ(AssetValues::hoursToMs(24), 86400000);
    EXPECT_EQ(AssetValues::daysToMs(1), 86400000);
}

TEST(AssetValues, LocalDaysMoveTheDateAndKeepTheClockTime) {
    // Local time three hours ahead of UTC.
    platform::core::VirtualClock clock(0, 180);
    // Builds a moment from local calendar fields with the same clock that the helper is given, so
    // the table can be written as local dates.
    const auto at = [&](int y, int mo, int d, int h, int mi) {
        platform::core::LocalTime t;
        t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi;
        return clock.fromLocal(t);
    };
    // February 2028 has 29 days, so five days after the 25th is the 1st of March. A fraction is
    // cut, so 2.9 adds two days, and NaN adds none.
    const struct {
        int64_t from;
        double days;
        int64_t to;
    } cases[] = {
        {at(2027, 3, 1, 14, 30), 10, at(2027, 3, 11, 14, 30)},
        {at(2028, 2, 25, 23, 59), 5, at(2028, 3, 1, 23, 59)},  // over a leap day
        {at(2027, 12, 30, 0, 0), 3, at(2028, 1, 2, 0, 0)},     // over the year's end
        {at(2027, 3, 11, 8, 0), -10, at(2027, 3, 1, 8, 0)},
        {at(2027, 3, 1, 8, 0), 2.9, at(2027, 3, 3, 8, 0)},  // whole days only
        {at(2027, 3, 1, 8, 0), 0, at(2027, 3, 1, 8, 0)},
        {at(2027, 3, 1, 8, 0), NAN, at(2027, 3, 1, 8, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetValues::addLocalDays(clock, c.from, c.days), c.to) << c.days;
    // An absurd day count stays a finite moment instead of overflowing.
    EXPECT_GT(AssetValues::addLocalDays(clock, 0, 1e300), 0);
}

TEST(AssetValues, LocalizedTextBeforeTheTextsAreLoaded) {
    // The loaded texts are class-wide state; resetting them makes the result independent of tests
    // that ran earlier.
    LocalizationController::resetClassState();
    EXPECT_EQ(AssetValues::localized("cases/case1/title"), "no key found cases/case1/title");
}
