#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "../profile/EnergyFixture.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/command/localNotify/AddNotifyRequest.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/localNotification/PushNotifyController.h"
#include "game/notify/NtfAddNotifyRequest.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"
#include "platform/native/PushSdk.h"
#include "platform/runtime/RuntimeInfo.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// The notification service over the desktop stand-ins of the device's notifications and
// of the push SDK, in a time zone three hours east of UTC, with the enabling request
// mapped to its command. The service is made by `make()`, as the game makes it at start.
struct LocalNotifiControllerTest : EnergyFixture {
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk =
        std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
    std::shared_ptr<platform::native::PushSdk> push = std::make_shared<platform::native::PushSdk>(journal);

    void SetUp() override {
        clock.setUtcOffsetMinutes(180);
        EnergyFixture::SetUp();
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        in.map<platform::native::PushSdk>().toValue(push);
        in.map<NtfAddNotifyRequest>().asSingleton();
        in.map<NtfQuestCompleted>().asSingleton();
        in.map<NtfQuestStarted>().asSingleton();
        wiring.commands->map<NtfAddNotifyRequest, AddNotifyRequest>();
        in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
    }
    void TearDown() override {
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
        EnergyFixture::TearDown();
    }
    LocalNotifiControllerImp& make() {
        return static_cast<LocalNotifiControllerImp&>(*in.getInstance<LocalNotifiController>());
    }
    // The epoch time of a local time, `days` after 2027-01-01.
    int64_t at(int hour, int minute, int days = 0) {
        platform::core::LocalTime local = clock.toLocal(clock.nowMs());
        local.day += days;
        local.hour = hour;
        local.minute = minute;
        local.second = 0;
        local.millisecond = 0;
        return clock.fromLocal(local);
    }
    void setLocal(int hour, int minute) { clock.setNow(at(hour, minute)); }
    std::vector<std::string> events(const std::string& sdkName) const {
        std::vector<std::string> found;
        for (const std::string& line : journal.lines()) {
            if (line.find("\"sdk\":\"" + sdkName + "\"") == std::string::npos) continue;
            const size_t start = line.find("\"event\":\"") + 9;
            found.push_back(line.substr(start, line.find('"', start) - start));
        }
        return found;
    }
    std::vector<int32_t> pendingIds() const {
        std::vector<int32_t> ids;
        for (const auto& pending : sdk->pending()) ids.push_back(pending.id);
        return ids;
    }
    // The data of the first pending case.
    Value openedWith() { return store()->get("statistic").get("actions").at(0).get("context"); }
    static std::shared_ptr<Quest> quest(const std::string& name) {
        return std::make_shared<Quest>(std::make_shared<QuestAsset>(
            recordtest::scope("case_1"), recordtest::json(R"({"name": ")" + name + R"("})"),
            QuestAsset::Location{Value("case_1")}));
    }
};

// On Android the device's notifications are prepared at once, with the channel and the
// push registration; events are scheduled before notifications are enabled, but the
// offline reminders wait. The project's event (quest "3" completed by default, no other
// quest or status) enables them for good: the reminders come, `allowed` is stored.
TEST_F(LocalNotifiControllerTest, TheDefaultEventEnablesNotificationsAndTheReminders) {
    start();
    setLocal(12, 0);
    auto& service = make();
    EXPECT_TRUE(service.isAvailable());
    EXPECT_EQ(events("notifications"), (std::vector<std::string>{"init", "channel"}));
    EXPECT_EQ(sdk->channel(), "Lumbrix");
    EXPECT_EQ(events("push"), (std::vector<std::string>{"settings", "init", "consent", "ids"}));
    EXPECT_TRUE(push->consent());
    EXPECT_FALSE(push->settings().consentRequired);

    service.addNotifi({"craft_done", static_cast<double>(at(14, 0))});
    EXPECT_EQ(pendingIds(), (std::vector<int32_t>{9}));
    ready();
    EXPECT_EQ(pendingIds(), (std::vector<int32_t>{9}));
    in.getInstance<NtfQuestCompleted>()->dispatch(quest("2"));
    in.getInstance<NtfQuestStarted>()->dispatch(quest("3"));
    EXPECT_FALSE(service.allowed());
    in.getInstance<NtfQuestCompleted>()->dispatch(quest("3"));
    EXPECT_TRUE(service.allowed());
    EXPECT_TRUE(onDisk("localNotifi").get("allowed").asBoolean());
    EXPECT_EQ(pendingIds(), (std::vector<int32_t>{9, 1, 2, 3, 4, 5, 6, 7}));
    // The registration ran again; a second completion enables nothing more.
    const auto pushEvents = events("push");
    EXPECT_EQ(std::count(pushEvents.begin(), pushEvents.end(), "consent"), 2);
    const size_t scheduled = sdk->pending().size();
    in.getInstance<NtfQuestCompleted>()->dispatch(quest("3"));
    EXPECT_EQ(sdk->pending().size(), scheduled);
    EXPECT_EQ(events("notifications").size(), 2u + 1u + 2u + 7u);
}

// Each pair of type and status listens to its own event and its target only; any other
// pair listens to nothing.
TEST_F(LocalNotifiControllerTest, EachEnablingEventListensToItsOwnNotification) {
    const LocalNotifiControllerImp::PermissionEvents events{
        in.getInstance<NtfInventoryItemAssetAdded>(), in.getInstance<NtfApplyItemEffect>(),
        in.getInstance<NtfQuestCompleted>(), in.getInstance<NtfQuestStarted>()};
    struct Case {
        const EventType& type;
        const EventStatus& status;
        const char* target;
        std::function<void(LocalNotifiControllerTest&)> other, match;
    } cases[] = {
        {EventType::ITEM, EventStatus::RECEIVED, "salt", [](auto& t) { t.items()->addItem("lamp", 1); },
         [](auto& t) { t.items()->addItem("salt", 1); }},
        {EventType::ITEM, EventStatus::USED, "salt", [](auto& t) { t.items()->addItem("salt", 1); },
         [](auto& t) {
             t.in.template getInstance<NtfApplyItemEffect>()->dispatch(t.items()->getItemAsset("salt"));
         }},
        {EventType::QUEST, EventStatus::STARTED, "1.1:task",
         [](auto& t) { t.in.template getInstance<NtfQuestCompleted>()->dispatch(quest("1.1")); },
         [](auto& t) { t.in.template getInstance<NtfQuestStarted>()->dispatch(quest("1.1")); }},
        {EventType::QUEST, EventStatus::COMPLETED, "",
         [](auto& t) { t.in.template getInstance<NtfQuestCompleted>()->dispatch(quest("")); }, nullptr},
        {EventType::LEVEL, EventStatus::COMPLETED, "3",
         [](auto& t) { t.in.template getInstance<NtfQuestCompleted>()->dispatch(quest("3")); }, nullptr},
    };
    start();
    auto& service = make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name() + "/" + c.status.name());
        store()->get("localNotifi").set("allowed", false);
        service.listenForPermission(EventParams(c.type, c.status, std::string(c.target)), events);
        c.other(*this);
        EXPECT_FALSE(service.allowed());
        if (!c.match) continue;
        c.match(*this);
        EXPECT_TRUE(service.allowed());
    }
}

// Off Android nothing is prepared before notifications are enabled, and a desktop never
// prepares them, nor starts the push registration.
TEST_F(LocalNotifiControllerTest, ADesktopNeverSchedulesAndAnotherDeviceWaitsForTheEnabling) {
    using platform::runtime::RuntimeInfo;
    start();
    for (const char* version : {RuntimeInfo::DESKTOP_VERSION, RuntimeInfo::IOS_VERSION}) {
        SCOPED_TRACE(version);
        RuntimeInfo::instance().setVersionText(version);
        store()->remove("localNotifi");
        sdk = std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
        push = std::make_shared<platform::native::PushSdk>(journal);
        in.unmap<platform::native::LocalNotificationsSdk>();
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        in.unmap<platform::native::PushSdk>();
        in.map<platform::native::PushSdk>().toValue(push);
        in.unmap<LocalNotifiController>();
        in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
        auto& service = make();
        service.addNotifi({"craft_done", static_cast<double>(at(14, 0))});
        EXPECT_FALSE(service.isAvailable());
        EXPECT_TRUE(sdk->pending().empty());
        service.requestPermission();
        const bool desktop = version == std::string(RuntimeInfo::DESKTOP_VERSION);
        EXPECT_EQ(service.isAvailable(), !desktop);
        EXPECT_EQ(sdk->pending().size(), desktop ? 0u : 7u);
        EXPECT_EQ(push->initialised(), !desktop);
        // No channel but on Android.
        EXPECT_FALSE(sdk->channel());
    }
}

// No notification wakes the player: one due before 08:00 local time comes at the hour 9
// of that day, its minutes kept (gifts at 23:20 come at 04:00 next day, so at 09:00).
TEST_F(LocalNotifiControllerTest, ANotificationDueBeforeEightLocalTimeComesAtTheHourNine) {
    start();
    auto& service = make();
    struct Case {
        int hour, minute, days;
        int shownHour, shownMinute;
    } cases[] = {{6, 30, 0, 9, 30}, {4, 0, 1, 9, 0}, {7, 59, 0, 9, 59}, {8, 0, 0, 8, 0}, {23, 10, 0, 23, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        service.addNotifi({"have_gift", static_cast<double>(at(c.hour, c.minute, c.days))});
        ASSERT_EQ(sdk->pending().size(), 1u);
        EXPECT_EQ(sdk->pending()[0].atMs, at(c.shownHour, c.shownMinute, c.days));
    }
}

// One pending notification of a kind: a new one cancels the alarm stored for the kind,
// each alarm id is stored, and a cancel keeps it. The texts never reach the log.
TEST_F(LocalNotifiControllerTest, EachKindHasOnePendingNotificationUnderItsStoredAlarm) {
    std::vector<std::string> logged;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    start();
    auto& service = make();
    service.addNotifi({"craft_done", static_cast<double>(at(10, 0))});
    service.addNotifi({"reward_after_complete", static_cast<double>(at(12, 0))});
    service.addNotifi({"craft_done", static_cast<double>(at(11, 15))});
    ASSERT_EQ(sdk->pending().size(), 2u);
    EXPECT_EQ(sdk->pending()[0].id, 13);
    EXPECT_EQ(sdk->pending()[1].id, 9);
    EXPECT_EQ(sdk->pending()[1].alarm, 3);
    EXPECT_EQ(sdk->pending()[1].atMs, at(11, 15));
    EXPECT_EQ(onDisk("localNotifi").get("craft_done").toInt32(), 3);
    service.removeNotifi("craft_done");
    EXPECT_EQ(pendingIds(), (std::vector<int32_t>{13}));
    EXPECT_EQ(onDisk("localNotifi").get("craft_done").toInt32(), 3);
    // An unknown kind, or a time out of range, schedules nothing.
    service.addNotifi({"no_such_type", static_cast<double>(at(10, 0))});
    service.addNotifi({"craft_done", 1e300});
    EXPECT_EQ(sdk->pending().size(), 1u);
    platform::core::Log::setSink({});
    EXPECT_NE(
        std::find(logged.begin(), logged.end(), "notification: add craft_done 2027-01-01T11:15:00+03:00"),
        logged.end());
    for (const std::string& line : logged) EXPECT_EQ(line.find("no key found"), std::string::npos) << line;
}

// The offline reminders' times are taken once, from the first use, in local calendar
// fields (the month carries over), and moved out of the night when scheduled.
TEST_F(LocalNotifiControllerTest, TheOfflineRemindersTimesAreTakenOnce) {
    start();
    setLocal(20, 45);
    auto& service = make();
    const auto& list = service.periodicalNotification();
    ASSERT_EQ(list.size(), 7u);
    const int64_t expected[] = {at(8, 45, 1),  at(20, 45, 1),  at(8, 45, 2),  at(20, 45, 3),
                                at(20, 45, 7), at(20, 45, 14), at(20, 45, 30)};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].type, LocalNotificationsTypes::all()[i]->name);
        EXPECT_EQ(static_cast<int64_t>(list[i].date), expected[i]) << i;
    }
    clock.advance(13 * 3600000.0);
    EXPECT_EQ(static_cast<int64_t>(service.periodicalNotification()[0].date), expected[0]);
    EXPECT_EQ(clock.toLocal(expected[6]).month, 1);
    EXPECT_EQ(clock.toLocal(at(20, 45, 31)).month, 2);
}

// A start opened by a tap records "open_by_notify" with the kind's name (none for an id
// of no kind) at the next moment the player is ready; a tap while playing cancels.
TEST_F(LocalNotifiControllerTest, ATapThatOpensTheGameIsRecordedWhenThePlayerIsReady) {
    sdk->setLaunchNotification(99);
    start();
    auto& service = make();
    clearCases();
    ready();
    ASSERT_EQ(caseTypes(), (std::vector<std::string>{"open_by_notify"}));
    EXPECT_FALSE(openedWith().has("name")) << openedWith().toJson();

    clearCases();
    sdk->touch(9, false);
    EXPECT_TRUE(pendingCases().empty());
    ready();
    ASSERT_EQ(caseTypes(), (std::vector<std::string>{"open_by_notify"}));
    EXPECT_EQ(openedWith().get("name").toText(), "craft_done");

    service.addNotifi({"craft_done", static_cast<double>(at(14, 0))});
    sdk->touch(9, true);
    EXPECT_TRUE(sdk->pending().empty());
}

// The texts: the base pair always, then variants 1, 2, ... while both texts of a variant
// are there; each candidate drawn with equal chances.
TEST(LocalNotification, TheTextsAreDrawnFromTheBaseAndItsVariants) {
    struct Case {
        std::vector<std::string> keys;
        size_t candidates;
    } cases[] = {
        {{"title", "text"}, 1},
        {{"title", "text", "title1", "text1", "title2", "text2", "title3", "text3"}, 4},
        {{"title", "text", "title1", "text1", "text2", "title3", "text3"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidates);
        std::map<std::string, std::string> texts;
        for (const std::string& key : c.keys) texts["notification/offline_24_h/" + key] = key;
        const auto lookup = [&](const std::string& key) {
            const auto found = texts.find(key);
            return found == texts.end() ? "no key found " + key : found->second;
        };
        platform::core::Random random(11);
        std::map<std::string, int> drawn;
        const LocalNotification notification{"offline_24_h", 0};
        for (int i = 0; i < 4000; ++i) {
            const auto [title, message] = notification.randomPushMessage(lookup, random);
            ASSERT_EQ(title.substr(5), message.substr(4));
            ++drawn[title];
        }
        ASSERT_EQ(drawn.size(), c.candidates);
        for (const auto& [title, count] : drawn)
            EXPECT_NEAR(count, 4000.0 / static_cast<double>(c.candidates), 200) << title;
    }
}

// Where the push SDK has no support, nothing is called after the check.
TEST(PushNotifyController, WithoutSupportNothingIsCalled) {
    platform::core::VirtualClock clock;
    platform::native::EventJournal journal{clock, ""};
    platform::native::PushSdk unsupported(journal, false);
    PushNotifyController::init(unsupported, true);
    EXPECT_TRUE(journal.lines().empty());
    EXPECT_FALSE(unsupported.initialised());
}

TEST(LocalNotificationsTypes, IdsNameTheirKinds) {
    EXPECT_EQ(LocalNotificationsTypes::all().size(), 14u);
    EXPECT_EQ(LocalNotificationsTypes::selectionNotification(14), "decor_upgrade_complete");
    EXPECT_EQ(LocalNotificationsTypes::selectionNotification(4), "offine_small");
    EXPECT_EQ(LocalNotificationsTypes::selectionNotification(99), std::nullopt);
}

}  // namespace
