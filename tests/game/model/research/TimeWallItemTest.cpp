#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/research/TimeWallItem.h"
#include "game/model/text/ClockText.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace game;

namespace {

struct Timed final : ITimeWallItemAsset {
    explicit Timed(double length) : ms(length) {}
    double duration() const override { return ms; }
    const std::optional<std::string>& id() const override { return name; }
    double ms;
    std::optional<std::string> name = std::string("timed");
};

// A timed item on a virtual clock, its announcements kept as "currentTime 2000".
struct TimeWallItemTest : ::testing::Test {
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    double now() const { return static_cast<double>(clock.nowMs()); }
    std::unique_ptr<TimeWallItem> item(double duration, double start, double lastUpdate) {
        auto made =
            std::make_unique<TimeWallItem>(std::make_shared<Timed>(duration), start, lastUpdate, loop);
        listening.push_back(made->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value& value) {
                heard.push_back(name + " " + value.toText());
            }));
        return made;
    }
    std::unique_ptr<TimeWallItem> item(double duration) { return item(duration, now(), now()); }
    // The clock moves on in frames, the loop turning after each.
    void run(double ms) {
        for (double left = ms; left > 0; left -= 10) {
            clock.advance(std::min(10.0, left));
            loop.turn();
        }
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

}  // namespace

// One formatter serves the timed items, the time converter and the blueprints' times.
TEST_F(TimeWallItemTest, DurationsShowAsHoursMinutesAndSecondsWithUncappedHours) {
    struct Case {
        double ms;
        const char* text;
    } cases[] = {{3600000, "01:00:00"},    {59999, "00:00:59"}, {359999999, "99:59:59"},
                 {360000000, "100:00:00"}, {-1, "00:00:00"},    {0, "00:00:00"}};
    const DatePropertyConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(ClockText::format(c.ms), c.text);
        EXPECT_EQ(converter.text(c.ms), c.text);
        EXPECT_EQ(item(c.ms)->durationTimeDataConverted(), c.text);
    }
    EXPECT_EQ(ClockText::format(std::numeric_limits<double>::quiet_NaN()), "00:00:00");
}

TEST_F(TimeWallItemTest, EachSecondTellsTheTimeLeftAndTheEndIsApprovedOnceAsTheLastTick) {
    const auto timed = item(3000);
    run(999);
    EXPECT_TRUE(take().empty());
    run(1);
    EXPECT_EQ(take(), std::vector<std::string>{"currentTime 2000"});
    run(2000);
    EXPECT_EQ(take(), (std::vector<std::string>{"currentTime 1000", "approved 0", "currentTime 0"}));
    EXPECT_FALSE(timed->ticking());
    run(3000);
    EXPECT_TRUE(take().empty()) << "no tick follows the approval";
    EXPECT_EQ(timed->remainingTime(), -3000);
    EXPECT_EQ(timed->remainingTimeDataConverted(), "00:00:00");

    // No time at all: approved on the first tick, a second after it was made.
    const auto none = item(0);
    run(1000);
    EXPECT_EQ(take(), (std::vector<std::string>{"approved -1000", "currentTime -1000"}));

    // A duration below zero never ends; its time left keeps falling.
    const auto endless = item(-1000);
    run(3000);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"currentTime -2000", "currentTime -3000", "currentTime -4000"}));
    EXPECT_TRUE(endless->ticking());
}

// Setting the clock back is no end: the latest check follows the clock and the item
// ticks on with the time it now has left.
TEST_F(TimeWallItemTest, AClockSetBackBetweenTicksKeepsTheItemRunning) {
    const auto timed = item(10000);
    run(3000);
    take();
    clock.setNow(clock.nowMs() - 2000);
    run(1000);
    EXPECT_EQ(take(), std::vector<std::string>{"currentTime 8000"});
    EXPECT_TRUE(timed->ticking());
    EXPECT_EQ(timed->lastUpdateTime(), now());
    run(8000);
    EXPECT_EQ(take().back(), "currentTime 0");
    EXPECT_FALSE(timed->ticking());
}

TEST_F(TimeWallItemTest, SetTimeToZeroLeavesNothingNowAndApprovesTheNextTickBelowZero) {
    const auto timed = item(60000);
    run(400);
    timed->setTimeToZero();
    EXPECT_EQ(timed->remainingTime(), 0) << "read in the same millisecond";
    run(600);
    EXPECT_EQ(take(), (std::vector<std::string>{"approved -600", "currentTime -600"}));
}

// An owner may keep its times in 32 bits: the elapsed time comes out as with full times
// for as long as 2^32 ms, past the 2^31 of a signed difference.
TEST_F(TimeWallItemTest, StartTimesReducedTo32BitsGiveTheElapsedTimeOfFullOnes) {
    constexpr double LONG = 8589934592.0;  // 2^33 ms: neither ends here
    const auto full = item(LONG, now(), now());
    const auto reduced = item(LONG, TimeWallItem::toInt32(now()), TimeWallItem::toInt32(now()));
    for (const double passed : {2147483647.0, 2147483653.0}) {
        SCOPED_TRACE(passed);
        clock.setNow(static_cast<int64_t>(static_cast<double>(1798761600000LL) + passed));
        EXPECT_EQ(full->workTime(), static_cast<int64_t>(passed));
        EXPECT_EQ(reduced->workTime(), static_cast<int64_t>(passed));
        EXPECT_EQ(reduced->remainingTime(), static_cast<int64_t>(LONG - passed));
    }
    EXPECT_EQ(TimeWallItem::toInt32(-512), -512);
    EXPECT_EQ(TimeWallItem::toInt32(4294967296.0 - 511.7), -512) << "the fraction is cut, then wrapped";
    EXPECT_EQ(TimeWallItem::toInt32(std::numeric_limits<double>::infinity()), 0);
}

TEST_F(TimeWallItemTest, AnItemThatGoesStopsItsTick) {
    auto timed = item(5000);
    run(1000);
    timed.reset();
    run(5000);
    EXPECT_EQ(take(), std::vector<std::string>{"currentTime 4000"});
}
