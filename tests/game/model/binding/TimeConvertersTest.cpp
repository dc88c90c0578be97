/*
 * Pins the texts that the time converters make from a count of milliseconds. Most cases go through
 * shown(), which feeds one number to a converter and returns its text; the rest check how the time
 * is split, where an inner converter runs and how a custom formatter replaces the default text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/binding/DateTimerPropertyConverter.h"
#include "game/model/binding/EventDateTimePropertyConverter.h"
#include "game/model/binding/ObjectPropertyConverter.h"
#include "game/model/binding/RoomDatePropertyConverter.h"

using namespace game;
using platform::core::Value;

namespace {

// Lengths in milliseconds, kept as doubles because that is what the converters are fed.
constexpr double H = 3600000, M = 60000, S = 1000, D = 86400000;

std::string shown(const PropertyConverter& converter, double ms) {
    return converter.convert(ms).toText();
}

// Adds an hour, to see where the inner converter runs.
class PlusHour : public PropertyConverter {
public:
    Value convert(const Value& value) const override { return value.toNumber() + H; }
};

}  // namespace

// The date form lets hours grow past a day (360000000 / 3600000 gives 100), while the room form
// drops them: 5400000 is 90 minutes and shows 30:00. The event form changes at four days: one
// second less shows 95:59:59 as hours, and from there the fields are days, hours and minutes.
TEST(TimeConverters, ClockTexts) {
    const DatePropertyConverter date;
    const RoomDatePropertyConverter room;
    const EventDateTimePropertyConverter event;
    struct Case {
        // A reference, so the converters above must outlive the table.
        const PropertyConverter& converter;
        double ms;
        const char* text;
    } cases[] = {
        {date, -5, "00:00:00"},
        {date, 3725000, "01:02:05"},
        {date, 360000000, "100:00:00"},
        {date, 123 * H, "123:00:00"},
        {date, 999, "00:00:00"},
        {room, 65000, "01:05"},
        {room, 3665000, "01:05"},
        {room, 5400000, "30:00"},
        {event, 4 * D, "04:00:00"},
        {event, 4 * D - S, "95:59:59"},
        {event, 5 * D + 3 * H + 12 * M + 40 * S, "05:03:12"},
        {event, -1, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.converter, c.ms), c.text) << c.ms;
}

// 3725000 is 1 h 2 min 5 s. A form that is not recognised gives the full timer, just as the empty
// one does, and "seconds" gives plain digits where the collection form spaces them.
TEST(TimeConverters, TimerDigitsByForm) {
    struct Case {
        const char* form;
        double ms;
        const char* text;
    } cases[] = {
        {"", 3725000, "0  1   0  2  0  5"},
        {"anything", 3725000, "0  1   0  2  0  5"},
        {"collection_timer_hours", 3725000, "0  1"},
        {"collection_timer_minutes", 3725000, "0  2"},
        {"collection_timer_seconds", 3725000, "0  5"},
        {"seconds", 3725000, "05"},
        {"seconds", 59000, "59"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(DateTimerPropertyConverter(c.form), c.ms), c.text) << c.form;
}

TEST(TimeConverters, PartsKeepTheSignAndCutTowardZero) {
    // The input is -3725500; the spare 500 ms are cut, so seconds are -5 and not the -6 that
    // rounding down would give.
    const auto parts = TimePropertyConverter::split(-(H + 2 * M + 5 * S + 500));
    EXPECT_EQ(parts.hours, -1);
    EXPECT_EQ(parts.minutes, -2);
    EXPECT_EQ(parts.seconds, -5);
}

TEST(TimeConverters, InnerConverterAndFormatter) {
    const auto inner = std::make_shared<PlusHour>();
    // -5 h is raised to 0 and the inner converter makes it 1 h. In the other order -4 h would be
    // raised to 0 and show 00:00:00.
    EXPECT_EQ(shown(DatePropertyConverter({}, inner), -5 * H), "01:00:00")
        << "raised to zero before the inner one";
    // Here the inner converter sees the negative number: -3535000 plus an hour is 65000, or 01:05.
    // Raising to zero first would leave exactly one hour, shown as 00:00.
    EXPECT_EQ(shown(RoomDatePropertyConverter({}, inner), -H + 65000), "01:05");
    const DatePropertyConverter custom([](int64_t h, int64_t m, int64_t s) {
        return std::to_string(h) + "h" + std::to_string(m) + "m" + std::to_string(s) + "s";
    });
    EXPECT_EQ(shown(custom, 3725000), "1h2m5s");
    EXPECT_EQ(ObjectPropertyConverter().convert("x").toText(), "x");
}
