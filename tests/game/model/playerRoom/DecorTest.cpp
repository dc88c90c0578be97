#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../profile/EnergyFixture.h"
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// Three pieces: the lamp (levels 1 to 3; 1 from player level 1, 2 and 3 both from
// level 2), the sofa that counts from a level "0" (three entries, so at most level 2)
// and the shelf, locked until level 5. Full comfort is the lamp's 10 and the sofa's 12;
// the shelf never counts while locked.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20, "playerRoomOpenValue": "1.2"},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}, {"name": "3", "experience": 150}],
  "priceForOneHourDecorUpgrade": 6,
  "buff": [{"name": "buff_player_room_1", "type": "max_energy", "power": 10, "duration": 24, "class": "room"}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true}
  ],
  "decorItem": [
    {"name": "lamp", "upgrades": {"upgradelevel": [
      {"name": "1", "unlockLevel": 1, "price": 150, "comfortCount": 3, "upgradeTime": 2},
      {"name": "2", "unlockLevel": 2, "price": 450, "comfortCount": 7, "upgradeTime": 300},
      {"name": "3", "unlockLevel": 2, "price": 600, "comfortCount": 10, "upgradeTime": 60}]}},
    {"name": "sofa", "upgrades": {"upgradelevel": [
      {"name": "0", "unlockLevel": 1, "price": 0, "comfortCount": 0},
      {"name": "1", "unlockLevel": 1, "price": 300, "comfortCount": 5, "upgradeTime": 5},
      {"name": "2", "unlockLevel": 3, "price": 900, "comfortCount": 12, "upgradeTime": 30}]}},
    {"name": "shelf", "upgrades": {"upgradelevel": [
      {"name": "1", "unlockLevel": 5, "price": 100, "comfortCount": 8}]}}
  ],
  "comfortLevel": [{"name": "1", "comfortCount": 5}, {"name": "2", "comfortCount": 12},
                   {"name": "3", "comfortCount": 22}]
}})";

constexpr double MINUTE = 60000;
constexpr double HOUR = 60 * MINUTE;

struct FakeDecorWindows final : DecorWindows {
    int maxComfort = 0;
    void openMaxComfort() override { ++maxComfort; }
};

// The player state with the decor controller as the player room maps it, the local
// notifications on the desktop stand-in, and every decor announcement heard as
// "started lamp", "complete lamp", "new lamp", "dismissed lamp", "selected lamp",
// "indicator 1" and "buff buff_player_room_1".
struct DecorTest : EnergyFixture {
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk =
        std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
    std::shared_ptr<FakeDecorWindows> decorWindows = std::make_shared<FakeDecorWindows>();
    std::vector<std::string> news;

    void SetUp() override {
        // Midday, so that no notice moves out of the night.
        clock.setNow(clock.nowMs() + 12 * 3600000LL);
        project = PROJECT;
        EnergyFixture::SetUp();
        in.map<NtfDecorIndicatorChanged>().asSingleton();
        in.map<NtfDecorNewUpgradeAvailable>().asSingleton();
        in.map<NtfDecorUpgradeStarted>().asSingleton();
        in.map<NtfDecorUpgradeComplete>().asSingleton();
        in.map<NtfDecorUpgradeDismissed>().asSingleton();
        in.map<NtfDecorSelected>().asSingleton();
        in.map<ActorInjector>().asSingleton();
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
        in.map<DecorWindows>().toValue(decorWindows);
        in.map<DecorController>().asSingleton();
        const auto hear = [this](const char* what) {
            return [this, what](const std::shared_ptr<Decor>& decor) {
                news.push_back(std::string(what) + " " + decor->asset()->id().value_or(""));
            };
        };
        listening.push_back(in.getInstance<NtfDecorUpgradeStarted>()->add(hear("started")));
        listening.push_back(in.getInstance<NtfDecorUpgradeComplete>()->add(hear("complete")));
        listening.push_back(in.getInstance<NtfDecorNewUpgradeAvailable>()->add(hear("new")));
        listening.push_back(in.getInstance<NtfDecorUpgradeDismissed>()->add(hear("dismissed")));
        listening.push_back(in.getInstance<NtfDecorSelected>()->add(hear("selected")));
        listening.push_back(in.getInstance<NtfDecorIndicatorChanged>()->add(
            [this](bool on) { news.push_back(std::string("indicator ") + (on ? "1" : "0")); }));
        listening.push_back(in.getInstance<NtfBuffAdded>()->add(
            [this](const std::shared_ptr<Buff>& buff) { news.push_back("buff " + buff->name()); }));
    }
    void TearDown() override {
        if (in.hasMapping<DecorController>()) controller().remove();
        EnergyFixture::TearDown();
    }
    // The profile starts over the stored rows, then the controller makes the pieces.
    void begin(int level = 1) {
        storeProfile({{"level", level}, {"soft_currency", 500}, {"hard_currency", 20}});
        start();
        controller();
    }
    DecorController& controller() { return *in.getInstance<DecorController>(); }
    std::shared_ptr<Decor> decor(const std::string& name) {
        for (const auto& piece : controller().decors())
            if (piece->asset()->id() == name) return piece;
        return nullptr;
    }
    static Value row(int level, int chosen, double start) {
        Value stored = Value::object();
        stored.set("level", level);
        stored.set("chosen", chosen);
        stored.set("upgrade_start_time", start);
        stored.set("ad_watch_time", 0);
        return stored;
    }
    void storeRows(const std::vector<std::pair<std::string, Value>>& rows) {
        Value table = Value::object();
        for (const auto& [key, stored] : rows) table.set(key, stored);
        store()->set("decor", table);
    }
    void run(double ms) {
        for (double left = ms; left > 0; left -= 500) {
            clock.advance(std::min(500.0, left));
            loop->turn();
        }
    }
    std::vector<std::string> takeNews() { return std::exchange(news, {}); }
    bool journalled(const std::string& event, const std::string& alarm) const {
        return std::any_of(journal.lines().begin(), journal.lines().end(), [&](const std::string& line) {
            return line.find("\"event\":\"" + event + "\"") != std::string::npos &&
                   line.find("\"alarm\":\"" + alarm + "\"") != std::string::npos;
        });
    }
};

// The hard-currency price of the time left, at 6 an hour: the minutes left rounded up,
// the price rounded up; an overdue upgrade costs nothing.
TEST_F(DecorTest, TheSpeedUpCostsTheMinutesLeftAtTheHourlyPrice) {
    begin(2);
    const auto lamp = decor("lamp");
    // Level 2 takes 300 minutes; the start is dated back so that `left` remains.
    struct Case {
        double left;
        int32_t price;
    } cases[] = {{MINUTE, 1}, {25 * MINUTE, 3}, {30 * MINUTE, 3}, {5 * HOUR, 30}, {-MINUTE, 0}};
    lamp->record()->setLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        lamp->record()->setUpgradeStartTime(now() - 300 * MINUTE + c.left);
        EXPECT_EQ(lamp->priceForSpeedUp(), c.price);
    }
}

// An upgrade that ended while the game was closed completes as the controller makes the
// pieces: the next level reached and shown, the start spent, the announcement, the
// pending completion notice cancelled, and the indicator set (no room is shown).
TEST_F(DecorTest, AnUpgradeThatEndedWhileClosedCompletesAtRegistration) {
    storeRows({{"lamp", row(1, 1, now() - 301 * MINUTE)}});
    Value notices = Value::object();
    notices.set("decor_upgrade_complete", 5);
    store()->set("localNotifi", notices);
    begin(2);
    const auto lamp = decor("lamp");
    EXPECT_EQ(lamp->level(), 2);
    EXPECT_EQ(lamp->chosen(), 2);
    EXPECT_EQ(lamp->record()->upgradeStartTime(), -1);
    EXPECT_FALSE(lamp->isUpgradeInProgress());
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"complete lamp", "indicator 1"}));
    EXPECT_TRUE(journalled("cancel", "5"));
    EXPECT_TRUE(controller().indicator());
    EXPECT_EQ(caseTypes().back(), "decor_upgrade_completed");
}

// A run: the price paid, the start dated now, the completion notice set for the end; the
// tick that finds no time left (exactly 0 included) completes, and a completion always
// shows the new level. A completion closes the upgrade window when it is on top.
TEST_F(DecorTest, AStartedUpgradeRunsOutOnTheTickAndShowsTheNewLevel) {
    begin(2);
    const auto lamp = decor("lamp");
    int timerChanges = 0;
    platform::mvc::ScopedConnection ticks = lamp->timerChangedSignal().add([&] { ++timerChanges; });
    ASSERT_TRUE(lamp->startUpgrade());
    EXPECT_EQ(soft()->softCurrencyValue(), 350);
    EXPECT_TRUE(lamp->isUpgradeInProgress());
    EXPECT_FALSE(controller().canStartNewUpgrade());
    EXPECT_EQ(controller().decorInUpgradeProgress(), lamp);
    ASSERT_EQ(sdk->pending().size(), 1u);
    EXPECT_EQ(sdk->pending()[0].id, 14);
    EXPECT_EQ(sdk->pending()[0].atMs, static_cast<int64_t>(now() + 2 * MINUTE));
    EXPECT_EQ(caseTypes().back(), "decor_upgrage_started");
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"started lamp"}));

    windows->addWindow(window(Decor::UPGRADE_WINDOW, std::make_shared<StandartWindowDisplayParams>()));
    // The clock stands exactly on the end at the last tick.
    run(2 * MINUTE - 1000);
    EXPECT_EQ(lamp->remainingTime(), 1000);
    EXPECT_GT(timerChanges, 100);
    run(1000);
    EXPECT_FALSE(lamp->isUpgradeInProgress());
    EXPECT_EQ(lamp->level(), 1);
    EXPECT_EQ(lamp->chosen(), 1);
    EXPECT_EQ(windows->topWindow(), nullptr);
    EXPECT_TRUE(sdk->pending().empty());
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"complete lamp", "indicator 1"}));
    EXPECT_TRUE(controller().canStartNewUpgrade());
    // No tick is left running.
    const int before = timerChanges;
    run(5000);
    EXPECT_EQ(timerChanges, before);
}

// The video cuts an hour: with less left the next tick completes; with more, exactly an
// hour less remains and the notice moves with the end.
TEST_F(DecorTest, TheVideoSpeedUpCutsAnHourAndMovesTheNotice) {
    storeRows({{"lamp", row(1, -1, now() - 30 * MINUTE)}});
    begin(3);
    const auto lamp = decor("lamp");
    lamp->record()->setUpgradeStartTime(now() - 300 * MINUTE + 3 * HOUR);
    lamp->speedUpUpgradeByAd();
    EXPECT_EQ(lamp->remainingTime(), 2 * HOUR);
    EXPECT_EQ(caseTypes().back(), "decor_ad_speed_up");
    ASSERT_EQ(sdk->pending().size(), 1u);
    EXPECT_EQ(sdk->pending()[0].atMs, static_cast<int64_t>(now() + 2 * HOUR));
    lamp->record()->setUpgradeStartTime(now() - 300 * MINUTE + 30 * MINUTE);
    lamp->speedUpUpgradeByAd();
    EXPECT_TRUE(lamp->isUpgradeInProgress());
    takeNews();
    run(1000);
    EXPECT_EQ(lamp->level(), 2);
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"complete lamp", "indicator 1"}));
}

// The money is checked where it is spent: short of it, nothing is spent or started.
TEST_F(DecorTest, ShortOfMoneyNothingIsSpentOrStarted) {
    begin(3);
    const auto lamp = decor("lamp");
    soft()->spendSoftCurrencyValue(400);
    EXPECT_FALSE(lamp->startUpgrade());
    EXPECT_EQ(soft()->softCurrencyValue(), 100);
    EXPECT_FALSE(lamp->isUpgradeInProgress());
    EXPECT_TRUE(sdk->pending().empty());

    soft()->appendSoftCurrencyValue(50);
    ASSERT_TRUE(lamp->startUpgrade());
    EXPECT_EQ(soft()->softCurrencyValue(), 0);
    // A second upgrade of the piece is refused too.
    EXPECT_FALSE(lamp->startUpgrade());
    // Two minutes at 6 an hour cost 1; with no hard currency the speed-up is refused.
    hard()->spendHardCurrencyValue(20);
    EXPECT_FALSE(lamp->speedUpUpgradeByGold());
    EXPECT_TRUE(lamp->isUpgradeInProgress());
    hard()->appendHardCurrencyValue(1);
    EXPECT_TRUE(lamp->speedUpUpgradeByGold());
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(lamp->level(), 1);
    // The completion case is logged inside the speed-up's.
    EXPECT_EQ(caseTypes().back(), "decor_speed_up");
}

// The tutorial finishes free; a dismissal drops the run, keeps the level and refunds
// nothing; choosing a level shows it, logged under the tutorial speed-up's name.
TEST_F(DecorTest, TutorialDismissalAndChoiceKeepTheirLevels) {
    begin(3);
    const auto lamp = decor("lamp");
    ASSERT_TRUE(lamp->startUpgrade());
    lamp->speedUpByTutorial();
    EXPECT_EQ(lamp->level(), 1);
    EXPECT_EQ(soft()->softCurrencyValue(), 350);
    EXPECT_EQ(caseTypes().back(), "decor_tutorial_speed_up");

    soft()->appendSoftCurrencyValue(1000);
    ASSERT_TRUE(lamp->startUpgrade());
    takeNews();
    lamp->dismissUpgrade();
    EXPECT_EQ(lamp->level(), 1);
    EXPECT_EQ(lamp->record()->upgradeStartTime(), -1);
    EXPECT_EQ(soft()->softCurrencyValue(), 900);
    EXPECT_TRUE(sdk->pending().empty());
    EXPECT_EQ(caseTypes().back(), "decor_upgrade_dismissed");
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"dismissed lamp"}));
    run(3 * MINUTE);
    EXPECT_EQ(lamp->level(), 1);

    const auto sofa = decor("sofa");
    sofa->record()->setLevel(2);
    sofa->selectDecor(sofa->asset()->getUpgradeLevel(1));
    EXPECT_EQ(sofa->chosen(), 1);
    EXPECT_EQ(sofa->getChoosenLevelAsset()->id(), "1");
    EXPECT_EQ(caseTypes().back(), "decor_tutorial_speed_up");
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"selected sofa"}));
    // Showing a lower level keeps the comfort of the reached one.
    EXPECT_EQ(controller().currentComfort(), 3 + 12);
}

// A level-up marks the entries it unlocks new, each announced, and clears the others'
// marks; the indicator comes once the player's level reaches the room's opening value.
TEST_F(DecorTest, ALevelUpMarksTheEntriesItUnlocks) {
    begin(1);
    const auto lamp = decor("lamp");
    lamp->asset()->getUpgradeLevel(1)->setIsNew(true);
    level()->appendLevel();
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"new lamp", "indicator 1", "new lamp"}));
    EXPECT_FALSE(lamp->asset()->getUpgradeLevel(1)->isNew());
    EXPECT_TRUE(lamp->asset()->getUpgradeLevel(2)->isNew());
    EXPECT_TRUE(lamp->asset()->getUpgradeLevel(3)->isNew());
    level()->appendLevel();
    EXPECT_FALSE(lamp->asset()->getUpgradeLevel(2)->isNew());
    EXPECT_TRUE(decor("sofa")->asset()->getUpgradeLevel(2)->isNew());
}

// Level numbering: with a level "0" the reached level 0 has a record and the maximum is
// one less than the entries; without, level 0 has none. The preview shows the other level.
TEST_F(DecorTest, AZeroLevelCountsFromZero) {
    begin(1);
    const auto sofa = decor("sofa");
    const auto lamp = decor("lamp");
    EXPECT_TRUE(sofa->asset()->hasZeroLevel());
    EXPECT_EQ(sofa->getCurrentLevelAsset()->id(), "0");
    EXPECT_EQ(sofa->asset()->getMaxUpgradeLevel(), 2);
    EXPECT_EQ(lamp->getCurrentLevelAsset(), nullptr);
    EXPECT_EQ(lamp->getNextLevelAsset()->id(), "1");
    EXPECT_EQ(lamp->getLastUpgrade()->id(), "3");
    struct Case {
        int level, chosen;
        const char* preview;
    } cases[] = {{3, -1, "2"}, {3, 3, "2"}, {3, 1, "2"}, {3, 2, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.chosen));
        lamp->record()->setLevel(c.level);
        lamp->record()->setChosen(c.chosen);
        EXPECT_TRUE(lamp->isMaxLevel());
        EXPECT_EQ(lamp->getNotCurrentUpgrade()->id(), c.preview);
    }
}

// Comfort counts the unlocked pieces' reached levels; the level is the first whose bound
// reaches it, and a comfort past every bound stays at the last level.
TEST_F(DecorTest, ComfortAndItsLevel) {
    struct Case {
        int lamp, sofa, shelf;
        int comfort, level;
    } cases[] = {{0, 0, 1, 0, 1}, {0, 1, 0, 5, 1}, {1, 1, 0, 8, 2}, {1, 2, 0, 15, 3}, {3, 2, 1, 22, 3}};
    begin(3);
    EXPECT_EQ(controller().maxComfort(), 22);
    EXPECT_EQ(controller().activeDecors().size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comfort);
        decor("lamp")->record()->setLevel(c.lamp);
        decor("sofa")->record()->setLevel(c.sofa);
        decor("shelf")->record()->setLevel(c.shelf);
        EXPECT_EQ(controller().currentComfort(), c.comfort);
        EXPECT_EQ(controller().currentComfortLevel(), c.level);
    }
    EXPECT_EQ(controller().getComfortLevelAsset(3)->comfortCount(), 22);
    EXPECT_EQ(controller().getComfortLevelAsset(4), nullptr);
}

// The last piece reaching its maximum at full comfort grants the buff once and queues the
// full-comfort window; a completion below full comfort grants nothing. In the apartment
// the indicator stays off.
TEST_F(DecorTest, FullComfortGrantsTheBuffAndItsWindowOnce) {
    storeRows({{"lamp", row(2, 2, -1)}, {"sofa", row(1, -1, -1)}});
    begin(3);
    enter(LocationType::PLAYER_ROOM);
    soft()->appendSoftCurrencyValue(5000);
    const auto lamp = decor("lamp");
    ASSERT_TRUE(lamp->startUpgrade());
    lamp->speedUpByTutorial();
    EXPECT_EQ(controller().currentComfort(), 15);
    EXPECT_EQ(decorWindows->maxComfort, 0);
    const auto sofa = decor("sofa");
    ASSERT_TRUE(sofa->startUpgrade());
    takeNews();
    sofa->speedUpByTutorial();
    EXPECT_EQ(controller().currentComfort(), 22);
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"complete sofa", "buff buff_player_room_1"}));
    EXPECT_EQ(decorWindows->maxComfort, 1);
    EXPECT_FALSE(controller().indicator());
}

// At start-up a catch-up that brings full comfort grants it once every piece is in.
TEST_F(DecorTest, ACatchUpToFullComfortGrantsItAtStartUp) {
    storeRows({{"lamp", row(2, 2, now() - 2 * HOUR)}, {"sofa", row(2, 2, -1)}});
    begin(3);
    EXPECT_EQ(decor("lamp")->level(), 3);
    EXPECT_EQ(takeNews(),
              (std::vector<std::string>{"complete lamp", "buff buff_player_room_1", "indicator 1"}));
    EXPECT_EQ(decorWindows->maxComfort, 1);
}

// The indicator announces changes only.
TEST_F(DecorTest, TheIndicatorAnnouncesChangesOnly) {
    begin(1);
    controller().clearIndicator();
    controller().setIndicator();
    controller().setIndicator();
    controller().clearIndicator();
    controller().clearIndicator();
    EXPECT_EQ(takeNews(), (std::vector<std::string>{"indicator 1", "indicator 0"}));
}

}  // namespace
