#include <gtest/gtest.h>

#include "platform/core/Clock.h"

using namespace platform::core;

TEST(CivilDays, RoundTripsAcrossEraAndLeapBoundaries) {
    struct Case {
        int y, m, d;
        int64_t days;
    };
    const Case cases[] = {{1970, 1, 1, 0},
                          {1969, 12, 31, -1},
                          {2000, 2, 29, 11016},
                          {2024, 3, 1, 19783},
                          {1600, 1, 1, -135140}};
    for (const auto& c : cases) {
        EXPECT_EQ(daysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        civilFromDays(c.days, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}

TEST(VirtualClock, LocalFieldsFollowTheOffsetAndRollOverOnTheWayBack) {
    VirtualClock clock(0, 180);  // UTC+3
    const LocalTime t = clock.toLocal(0);
    EXPECT_EQ(t.year, 1970);
    EXPECT_EQ(t.hour, 3);
    EXPECT_EQ(t.weekday, 4);
    EXPECT_EQ(clock.fromLocal(t), 0);

    LocalTime rolled = t;
    rolled.day += 31;  // 1970-02-01 03:00 local
    EXPECT_EQ(clock.fromLocal(rolled), 31LL * 86400000);
    rolled.month += 11;  // month 12 of 1970 -> rolls into 1971-01
    const LocalTime back = clock.toLocal(clock.fromLocal(rolled));
    EXPECT_EQ(back.year, 1971);
    EXPECT_EQ(back.month, 1);
}

TEST(VirtualClock, AdvancesOnlyWhenToldAndNeverBackwards) {
    VirtualClock clock(1000);
    clock.waitFrame(16.5);
    EXPECT_EQ(clock.nowMs(), 1016);
    EXPECT_DOUBLE_EQ(clock.monotonicMs(), 16.5);
    clock.advance(-50);
    EXPECT_DOUBLE_EQ(clock.monotonicMs(), 16.5);
}

TEST(SystemClock, LocalConversionRoundTrips) {
    SystemClock clock;
    const int64_t now = clock.nowMs();
    EXPECT_EQ(clock.fromLocal(clock.toLocal(now)), now);
}
