// The daily login chain on the device clock, in the local calendar (here three hours
// east of UTC, so that local and UTC days differ).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/model/MarathonController.h"
#include "profile/ProfileFixture.h"

using namespace game;
using platform::core::LocalTime;

namespace {

// Days 1 to 7: soft 100, salt 1, lamp 2, soft 250, magnifier 2, hard 5, tea 3.
const char* const MARATHON = R"("marathon": {"resumeCost": 5, "showAfterQuest": ["1.2"], "reward": [
    {"day": "1", "item": [{"value": "soft", "count": 100}]},
    {"day": "2", "item": [{"value": "salt", "count": 1}]},
    {"day": "3", "item": [{"value": "lamp", "count": 2}]},
    {"day": "4", "item": [{"value": "soft", "count": 250}]},
    {"day": "5", "item": [{"value": "magnifier", "count": 2}]},
    {"day": "6", "item": [{"value": "hard", "count": 5}]},
    {"day": "7", "item": [{"value": "tea", "count": 3}]}]},
)";

// Clock times and ages are in milliseconds.
constexpr int64_t MINUTE = 60000;
constexpr int64_t HOUR = 60 * MINUTE;

// Puts the seven-day chain into the project data and moves the clock to UTC+3 before the profile
// starts. The controller is mapped as a singleton, so repeated marathon() calls within a test give
// the same chain.
struct MarathonControllerTest : profiletest::ProfileFixture {
    void SetUp() override {
        // The searched text is 10 characters long, so the chain lands just inside the opening
        // brace of "data". That is why MARATHON ends with a comma: the existing entries follow it.
        project.insert(project.find("{\"data\": {") + 10, MARATHON);
        ProfileFixture::SetUp();
        clock.setUtcOffsetMinutes(180);
        start();
        in.map<MarathonController>().asSingleton();
    }
    std::shared_ptr<MarathonController> marathon() { return in.getInstance<MarathonController>(); }
    // Turns a local calendar time into clock milliseconds. With the offset of 180 minutes, 01:30
    // on 1 May becomes 22:30 UTC on 30 April.
    int64_t local(int year, int month, int day, int hour, int minute, int second = 0) {
        LocalTime time;
        time.year = year;
        time.month = month;
        time.day = day;
        time.hour = hour;
        time.minute = minute;
        time.second = second;
        return clock.fromLocal(time);
    }
};

TEST_F(MarathonControllerTest, CollectingTheLastDayStartsAgainAtDayOneAtThisMinuteOfTomorrow) {
    clock.setNow(local(2027, 3, 10, 21, 37, 45));
    const auto chain = marathon();
    chain->setRewardDay(7);
    // An hour old is late enough to be due and recent enough that the chain is not broken.
    chain->setRewardDate(static_cast<double>(clock.nowMs() - HOUR));
    // Drops cases left from the start-up, so that the count below covers collect() alone.
    clearCases();
    const int32_t teaBefore = items()->getItemCount("tea");

    chain->collect();
    EXPECT_EQ(items()->getItemCount("tea"), teaBefore + 3);
    // One calendar day is added and the seconds are dropped: 10 March 21:37:45 becomes 11 March
    // 21:37:00.
    EXPECT_EQ(chain->rewardDate(), static_cast<double>(local(2027, 3, 11, 21, 37, 0)));
    EXPECT_EQ(chain->rewardDay(), 1);
    EXPECT_FALSE(chain->checkRewardTime());
    // While the reward is not due, currentDay() is one less than rewardDay(), so 0 here means that
    // nothing of the new round has been collected.
    EXPECT_EQ(chain->currentDay(), 0);
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].rfind("marathon_take_reward:", 0), 0u) << cases[0];
    // The case names the day the chain has moved to, not day 7, which was just paid.
    EXPECT_NE(cases[0].find("reward_day=1"), std::string::npos) << cases[0];

    // A minute later than that moment the first entry is paid again.
    clock.setNow(local(2027, 3, 11, 21, 38, 0));
    ASSERT_TRUE(chain->checkRewardTime());
    EXPECT_EQ(chain->currentDay(), 1);
    const int32_t softBefore = soft()->softCurrencyValue();
    chain->collect();
    EXPECT_EQ(soft()->softCurrencyValue(), softBefore + 100);
    EXPECT_EQ(chain->rewardDay(), 2);
}

TEST_F(MarathonControllerTest, TheNextMomentIsTomorrowInTheLocalCalendar) {
    struct Row {
        int64_t now;
        int64_t next;
    };
    // The rows cross the end of a month, the end of a year and a leap day. In the first one both
    // the 59 seconds and the 999 ms are dropped, leaving 23:59:00 on 1 February.
    const std::vector<Row> rows = {
        {local(2027, 1, 31, 23, 59, 59) + 999, local(2027, 2, 1, 23, 59)},
        {local(2027, 12, 31, 0, 0, 30), local(2028, 1, 1, 0, 0)},
        {local(2028, 2, 28, 2, 10, 5), local(2028, 2, 29, 2, 10)},
        // 01:30 local is 22:30 UTC of the day before.
        {local(2027, 5, 1, 1, 30, 12), local(2027, 5, 2, 1, 30)},
    };
    const auto chain = marathon();
    for (const Row& row : rows) {
        clock.setNow(row.now);
        // One chain serves all rows, and each collect() moves its date forward. The date is
        // therefore set again to 1 ms before the row's time, which makes the reward just due.
        chain->setRewardDate(static_cast<double>(row.now - 1));
        chain->collect();
        EXPECT_EQ(chain->rewardDate(), static_cast<double>(row.next)) << row.now;
    }
}

TEST_F(MarathonControllerTest, TheRewardIsDueOnceItsMomentHasPassedAndBreaksADayAfter) {
    struct Row {
        const char* what;
        int64_t age;  // now minus the stored moment
        bool due;
        bool broken;
    };
    // Now is 10:00:30; "a day ago" is yesterday's 10:00:00.
    const std::vector<Row> rows = {
        {"a minute ahead", -MINUTE, false, false},
        {"now", 0, false, false},
        {"1 ms ago", 1, true, false},
        {"23 h 59 min ago", 23 * HOUR + 59 * MINUTE, true, false},
        {"24 h 0 min 20 s ago, still within yesterday's minute", 24 * HOUR + 20000, true, false},
        {"24 h 1 min ago", 24 * HOUR + MINUTE, true, true},
        {"a week ago", 7 * 24 * HOUR, true, true},
    };
    // The 30 seconds matter: the chain breaks when the stored moment lies before the same minute
    // of yesterday. An age of 24 h 20 s gives 10:00:10, which is still not before 10:00:00, while
    // 24 h 1 min gives 09:59:30 and breaks it.
    clock.setNow(local(2027, 6, 15, 10, 0, 30));
    const auto chain = marathon();
    chain->setRewardDay(3);
    for (const Row& row : rows) {
        chain->setRewardDate(static_cast<double>(clock.nowMs() - row.age));
        EXPECT_EQ(chain->checkRewardTime(), row.due) << row.what;
        EXPECT_EQ(chain->isChainBreaked(), row.broken) << row.what;
        // With day 3 stored, a due reward shows day 3, and one that is not due shows day 2, the
        // last day already collected. A broken chain still counts as due.
        EXPECT_EQ(chain->currentDay(), row.due ? 3 : 2) << row.what;
    }
}

TEST_F(MarathonControllerTest, ResumingKeepsTheDayRestartingGoesToDayOneAndBothAreDueAtOnce) {
    const auto chain = marathon();
    chain->setRewardDay(4);
    chain->setRewardDate(static_cast<double>(clock.nowMs() - 3 * 24 * HOUR));
    ASSERT_TRUE(chain->isChainBreaked());
    EXPECT_EQ(chain->resumeCost(), 5);

    chain->resumeProgress();
    // A moment equal to now is not yet due, so one millisecond has to pass before
    // checkRewardTime() can be true.
    clock.advance(1);
    EXPECT_EQ(chain->rewardDay(), 4);
    EXPECT_TRUE(chain->checkRewardTime());
    EXPECT_FALSE(chain->isChainBreaked());

    // Breaks the chain a second time, so that resetProgress() starts from the same state as
    // resumeProgress() did and the two differ only in the day they leave.
    chain->setRewardDate(static_cast<double>(clock.nowMs() - 3 * 24 * HOUR));
    chain->resetProgress();
    clock.advance(1);
    EXPECT_EQ(chain->rewardDay(), 1);
    EXPECT_TRUE(chain->checkRewardTime());
    EXPECT_FALSE(chain->isChainBreaked());
}

TEST_F(MarathonControllerTest, DaysOutsideTheChainHaveNoRewardAndPayNothing) {
    const auto chain = marathon();
    chain->setRewardDay(2);
    // Without an argument the stored day is used, here day 2. The count comes back as text, and a
    // day with no entry gives "0" rather than an empty string.
    EXPECT_EQ(chain->getReward(), "salt");
    EXPECT_EQ(chain->getRewardCount(), "1");
    EXPECT_EQ(chain->getReward(7), "tea");
    EXPECT_EQ(chain->getRewardCount(7), "3");
    for (const int32_t day : {0, 8, 10, -2}) {
        EXPECT_EQ(chain->getReward(day), "") << day;
        EXPECT_EQ(chain->getRewardCount(day), "0") << day;
    }

    // A stored day past a chain that has become shorter: nothing is paid, the chain
    // starts again at day 1.
    chain->setRewardDay(9);
    chain->setRewardDate(static_cast<double>(clock.nowMs() - 1));
    // Recording has to begin before collect(), or the empty list below would prove nothing about
    // what was paid.
    record();
    chain->collect();
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(chain->rewardDay(), 1);
}

TEST_F(MarathonControllerTest, ANewPlayerHasDayOneToCollect) {
    // The record's moment is the time its table was first used in this process.
    clock.setNow(std::max(clock.nowMs(), static_cast<int64_t>(DataTableType::setUpTime()) + 1));
    // The clock now stands at least 1 ms after the record's moment, since a reward is due only
    // strictly later than its date. Taking the larger of the two times keeps the clock from
    // running backwards.
    const auto chain = marathon();
    EXPECT_EQ(chain->rewardDay(), 1);
    EXPECT_TRUE(chain->checkRewardTime());
    EXPECT_EQ(chain->currentDay(), 1);
    EXPECT_FALSE(chain->showedInThisSession());
}

}  // namespace
