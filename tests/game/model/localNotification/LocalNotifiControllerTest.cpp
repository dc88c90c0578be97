#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/mvc/Injector.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"

using namespace game;

namespace {

struct LocalNotifiControllerTest : ::testing::Test {
    // 2027-01-01 00:00 in a time zone three hours east of UTC.
    platform::core::VirtualClock clock{1798761600000LL - 3 * 3600000LL, 180};
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk =
        std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
    platform::mvc::Injector in;
    std::shared_ptr<LocalNotifiControllerImp> controller;

    void SetUp() override {
        in.map<platform::core::Clock>().toValue(clock);
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        controller = in.instantiate<LocalNotifiControllerImp>();
    }
    // The epoch time of a local time on 2027-01-01.
    int64_t at(int hour, int minute) {
        platform::core::LocalTime local = clock.localNow();
        local.hour = hour;
        local.minute = minute;
        return clock.fromLocal(local);
    }
};

}  // namespace

// No reminder wakes the player: one due before 08:00 local time comes at the hour 9 of
// that day, its minutes kept.
TEST_F(LocalNotifiControllerTest, ANotificationDueBeforeEightLocalTimeComesAtTheHourNine) {
    struct Case {
        int hour, minute;
        int shownHour, shownMinute;
    } cases[] = {{7, 30, 9, 30}, {0, 0, 9, 0}, {7, 59, 9, 59}, {8, 0, 8, 0}, {23, 10, 23, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        controller->addNotifi(
            {LocalNotificationsTypes::CRAFT_DONE.name, static_cast<double>(at(c.hour, c.minute))});
        ASSERT_EQ(sdk->pending().size(), 1u);
        EXPECT_EQ(sdk->pending()[0].atMs, at(c.shownHour, c.shownMinute));
    }
}

// One pending notification of a type: a new one replaces it, a cancel ends it, and each
// step is journalled and logged.
TEST_F(LocalNotifiControllerTest, EachTypeHasOnePendingNotificationAndEachStepIsJournalled) {
    std::vector<std::string> logged;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    controller->addNotifi({"craft_done", static_cast<double>(at(10, 0))});
    controller->addNotifi({"reward_after_complete", static_cast<double>(at(12, 0))});
    controller->addNotifi({"craft_done", static_cast<double>(at(11, 15))});
    ASSERT_EQ(sdk->pending().size(), 2u);
    EXPECT_EQ(sdk->pending()[0].id, 13);
    EXPECT_EQ(sdk->pending()[1].id, 9);
    EXPECT_EQ(sdk->pending()[1].atMs, at(11, 15));
    controller->removeNotifi("craft_done");
    ASSERT_EQ(sdk->pending().size(), 1u);
    EXPECT_EQ(sdk->pending()[0].tag, "reward_after_complete");
    // An unknown type, or a time out of range, schedules nothing.
    controller->addNotifi({"no_such_type", static_cast<double>(at(10, 0))});
    controller->addNotifi({"craft_done", 1e300});
    EXPECT_EQ(sdk->pending().size(), 1u);
    platform::core::Log::setSink({});

    const std::vector<std::string> events{"schedule", "schedule", "cancel", "schedule", "cancel"};
    ASSERT_EQ(journal.lines().size(), events.size());
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_NE(journal.lines()[i].find(R"("sdk":"notifications","event":")" + events[i] + "\""),
                  std::string::npos)
            << journal.lines()[i];
    EXPECT_NE(journal.lines()[3].find(R"("id":"9","at":")" + std::to_string(at(11, 15)) + "\""),
              std::string::npos)
        << journal.lines()[3];
    EXPECT_EQ(logged[0], "notification: add craft_done 2027-01-01T10:00:00+03:00");
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "notification: remove craft_done"), 2);
}

// A run without the SDK schedules nothing and does not fail.
TEST_F(LocalNotifiControllerTest, WithoutTheDevicesNotificationsNothingIsScheduled) {
    platform::mvc::Injector bare;
    bare.map<platform::core::Clock>().toValue(clock);
    const auto alone = bare.instantiate<LocalNotifiControllerImp>();
    alone->addNotifi({"craft_done", static_cast<double>(at(10, 0))});
    alone->removeNotifi("craft_done");
    EXPECT_TRUE(journal.lines().empty());
}
