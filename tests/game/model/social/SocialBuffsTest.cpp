#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/social/SocialBuffs.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

using namespace game;
using platform::core::Value;

namespace {

int64_t at(int day, int hour, int minute, int second = 0) {
    return ((platform::core::daysFromCivil(2027, 3, day) * 24 + hour) * 60 + minute) * 60000LL +
           second * 1000LL;
}

// The device's notifications as the buffs use them: every schedule and cancel, in order.
struct RecordedNotifications final : LocalNotifiController {
    std::vector<std::string> calls;
    void addNotifi(const LocalNotification& notification) override {
        calls.push_back("add " + notification.type + " " +
                        std::to_string(static_cast<int64_t>(notification.date)));
    }
    void removeNotifi(const std::string& type) override { calls.push_back("remove " + type); }
};

struct SocialBuffsTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock{at(10, 10, 37, 50)};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<RecordedNotifications> notifications = std::make_shared<RecordedNotifications>();
    platform::mvc::Injector in;

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir.path(), clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        in.map<platform::core::Clock>().toValue(clock);
        in.map<LocalNotifiController>().toValue(
            std::static_pointer_cast<LocalNotifiController>(notifications));
    }
    void TearDown() override { platform::runtime::LocalStoreRegistry::install(nullptr); }

    // A start of the service, as the game makes it.
    std::shared_ptr<SocialBuffs> start() {
        auto made = std::make_shared<SocialBuffs>();
        in.injectInto(made);
        made->register_();
        return made;
    }
    // The entries the store holds, as a new opener of the folder reads them.
    Value onDisk() {
        platform::runtime::LocalStoreRegistry other(dir.path(), clock);
        return other.open("rur3")->get(SocialBuffs::STORE_KEY).deepCopy();
    }
    static std::string add(int64_t ms) { return "add room_buff " + std::to_string(ms); }
};

}  // namespace

TEST_F(SocialBuffsTest, ABuffLastsADayToTheMinute) {
    start()->addBuff("pier", "money", 20, "fb-1");
    clock.setNow(at(11, 10, 37, 59));
    const auto buffs = start();
    ASSERT_NE(buffs->getBuffForTarget("pier", "money"), nullptr) << "10:37 of the next day";
    EXPECT_EQ(buffs->getPowerForTarget("pier", "money"), 20);
    clock.setNow(at(11, 10, 38));
    EXPECT_EQ(buffs->getBuffForTarget("pier", "money"), nullptr) << "from 10:38 on";
    EXPECT_EQ(buffs->getPowerForTarget("pier", "money"), 0);
    EXPECT_EQ(onDisk().asObject().size(), 0u);
    EXPECT_EQ(notifications->calls.back(), "remove room_buff");
}

// Two helps for one room and talent, even given in the same second: each is stored apart,
// both come back after a restart, and the older serves first.
TEST_F(SocialBuffsTest, TwoBuffsOfOneSecondAreKeptApartAndServeInTurn) {
    {
        const auto buffs = start();
        buffs->addBuff("pier", "exp", 10, "fb-1");
        buffs->addBuff("pier", "exp", 25, "fb-2");
    }
    ASSERT_EQ(onDisk().asObject().size(), 2u);
    const auto buffs = start();
    ASSERT_EQ(buffs->buffs().size(), 2u);
    const auto first = buffs->getBuffForTarget("pier", "exp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sender, "fb-1");
    EXPECT_EQ(first->timeStamp, at(10, 10, 37, 50));
    buffs->removeBuff(first);
    EXPECT_EQ(buffs->getPowerForTarget("pier", "exp"), 25);
    EXPECT_EQ(start()->buffs().size(), 1u) << "the removal is stored";
    EXPECT_NE(notifications->calls.back(), "remove room_buff") << "one buff is left";
}

TEST_F(SocialBuffsTest, TheReminderStandsFiveHoursAheadWhileABuffWaits) {
    clock.setNow(at(10, 14, 37));
    const auto buffs = start();
    const auto first = buffs->addBuff("pier", "energy", 15, "fb-1");
    clock.setNow(at(10, 21, 5));
    const auto second = buffs->addBuff("dock", "found", 15, "fb-1");
    buffs->removeBuff(first);
    buffs->removeBuff(second);
    EXPECT_EQ(notifications->calls,
              (std::vector<std::string>{add(at(10, 19, 0)), add(at(11, 2, 0)), "remove room_buff"}));
}

// At the start, entries older than a day go at once and the reminder with the last; the
// list of earlier builds (time in milliseconds, no sender) is read and stored in the new
// form; an entry that cannot be read is skipped and kept.
TEST_F(SocialBuffsTest, TheStartDropsOldEntriesAndReadsTheEarlierListForm) {
    const auto store = registry->open("rur3");
    store->set(SocialBuffs::STORE_KEY,
               Value::fromJson(R"([{"target": "pier", "talent": "money", "power": 10, "time": )" +
                               std::to_string(at(9, 9, 0)) + R"(}, {"talent": "exp"},
                  {"target": "dock", "talent": "exp", "power": 20, "time": )" +
                               std::to_string(at(10, 9, 0)) + "}]"));
    store->flush();
    const auto buffs = start();
    ASSERT_EQ(buffs->buffs().size(), 1u);
    EXPECT_EQ(buffs->buffs()[0]->target, "dock");
    EXPECT_EQ(buffs->buffs()[0]->sender, "");
    EXPECT_TRUE(notifications->calls.empty()) << "a buff is left";
    const Value stored = onDisk();
    ASSERT_TRUE(stored.isObject());
    EXPECT_EQ(stored.asObject().size(), 2u) << stored.toJson();
    EXPECT_NE(stored.toJson().find(R"("timeStamp":)"), std::string::npos) << stored.toJson();

    clock.setNow(at(11, 9, 1));
    start();
    EXPECT_EQ(notifications->calls, std::vector<std::string>{"remove room_buff"});
    EXPECT_EQ(onDisk().asObject().size(), 1u) << "the unreadable entry stays";
}
