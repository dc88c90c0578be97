/*
 * Checks what each power-up does to an open room: bomb, laser, flashlight and overtime, along with
 * the registry that holds them and the inventory that spends them. Each test starts with play(),
 * then either takes a power-up from the registry or makes one from a record with numbers of its
 * own. Results are read from the told log, the use counts on opened and the laser markers. Since
 * told is compared in order, and sometimes whole, an extra or earlier notification fails a test.
 */
#include <gtest/gtest.h>

#include "PowerUpsFixture.h"
#include "game/model/stat/Stat.h"
#include "game/model/stat/StatController.h"
#include "game/model/stat/StatList.h"

using namespace poweruptest;

namespace {

struct PowerUpsTest : PowerUpsFixture {};

}  // namespace

TEST_F(PowerUpsTest, TheRegistryBuildsOnePowerUpPerPowerUpItemAndTheirGroupTriggers) {
    play();
    const auto powerUps = registry();
    EXPECT_EQ(powerUps->powerUPs().size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<BombPowerUpImpl>(powerUps->getPowerUpByItem("bomb")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LaserPowerUPImpl>(powerUps->getPowerUpByItem("laser")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<FlashPowerUPImpl>(powerUps->getPowerUpByItem("flashLight")), nullptr);
    const auto overTime = std::dynamic_pointer_cast<TimePowerUPImpl>(powerUps->getPowerUpByItem("overTime"));
    ASSERT_NE(overTime, nullptr);
    EXPECT_EQ(overTime->bonusTime(), 30);
    EXPECT_EQ(powerUps->getPowerUpByItem("salt"), nullptr);
    const auto bomb = std::dynamic_pointer_cast<BombPowerUpImpl>(powerUps->getPowerUpByItem("bomb"));
    EXPECT_EQ(bomb->power(), 3);
    EXPECT_EQ(bomb->interval(), 300);
    EXPECT_EQ(bomb->amount(), items()->getItemCount("bomb")) << "the stock is the inventory's";
    bomb->setCount(5);
    // The count stays 0 after setCount(5); the stock shows through amount(), which matches the
    // inventory.
    EXPECT_EQ(bomb->count(), 0);
    EXPECT_EQ(powerUps->getPowerUP(bomb->asset()), bomb);

    // The demo's bomb and laser share the group "strike": it is active while either is.
    const auto strike = powerUps->getGroupTrigger("strike");
    EXPECT_EQ(strike->numConnections(), 2u);
    EXPECT_FALSE(strike->triggerValue());
    powerUps->getPowerUpByItem("laser")->activeTrigger()->setTriggerValue(true);
    EXPECT_TRUE(strike->triggerValue());
    // A group that no power-up names still yields a trigger, and it reads false.
    EXPECT_FALSE(powerUps->getGroupTrigger("other")->triggerValue());
}

// Power 7 is cut to 4, while 0 or a missing power becomes 1; an interval of 0 is raised to 1.
TEST_F(PowerUpsTest, ABombClicksItsPowerTimesOneIntervalApartKeptWithinOneToFour) {
    play("words", 4, 0);
    const struct {
        const char* record;
        int32_t power;
        double interval;
    } cases[] = {{R"({"name": "bomb", "power": 7, "interval": 500})", 4, 500},
                 {R"({"name": "bomb", "power": 2, "interval": 500})", 2, 500},
                 {R"({"name": "bomb", "interval": 500})", 1, 500},
                 {R"({"name": "bomb", "power": 0, "interval": 500})", 1, 500},
                 {R"({"name": "bomb", "power": 1, "interval": 0})", 1, 1}};
    for (const auto& c : cases) {
        const auto bomb = made<BombPowerUpImpl, BombPowerUpAsset>(c.record);
        EXPECT_EQ(bomb->power(), c.power) << c.record;
        EXPECT_EQ(bomb->interval(), c.interval) << c.record;
    }
    // Four clicks at 0.5, 1.0, 1.5 and 2.0 s, each on the first searched item; the use
    // counts at once.
    const auto bomb = made<BombPowerUpImpl, BombPowerUpAsset>(cases[0].record);
    // Taken before the bomb runs, because the first click takes this item out of the search.
    const auto first = searched().at(0);
    bomb->execute();
    EXPECT_EQ(opened->bombUseCount, 1);
    std::vector<int> at;
    // A click is noted under the step in which the count rose. The loop runs on to 2500, one
    // interval past the fourth click, so a fifth would show up in the list.
    for (int ms = 50; ms <= 2500; ms += 50) {
        const int before = clicks();
        passMs(50);
        if (clicks() > before) at.push_back(ms);
        // The finds' flights end as soon as they start.
        for (const auto& item : opened->info()->items())
            if (!item->visible()) in.getInstance<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
    }
    EXPECT_EQ(at, (std::vector<int>{500, 1000, 1500, 2000}));
    // Both mini-game notifications come from execute() itself, ahead of the first delayed click.
    EXPECT_EQ(told.at(0), "pair match");
    EXPECT_EQ(told.at(1), "hexagon match");
    EXPECT_EQ(told.at(2), "click " + first->shortName());
    EXPECT_FALSE(first->visible()) << "the click found it";
}

TEST_F(PowerUpsTest, ABombClicksAnItemAndItsTwinAndNothingOnceTheSearchIsEmpty) {
    play("pair", 0, 5);
    const auto bomb =
        made<BombPowerUpImpl, BombPowerUpAsset>(R"({"name": "bomb", "power": 4, "interval": 100})");
    const auto first = searched().at(0);
    Lines expected;
    // The names are gathered before the bomb runs, in search order, which is also the order the
    // clicks are expected in.
    for (const auto& item : searched())
        if (item->name() == first->name()) expected.push_back("click " + item->shortName());
    ASSERT_EQ(expected.size(), 2u);
    bomb->execute();
    // One interval only, so of the four clicks just the first is due, and it covers both twins.
    passMs(100);
    Lines heardClicks;
    for (const auto& line : told)
        if (line.rfind("click ", 0) == 0) heardClicks.push_back(line);
    EXPECT_EQ(heardClicks, expected);
    EXPECT_FALSE(first->visible());
}

TEST_F(PowerUpsTest, AUsedPowerUpItemIsSpentAndExecutedOnlyWhileARegistryIsMapped) {
    play();
    // Two are needed because the test spends one with the registry mapped and one without.
    const int32_t bombs = items()->getItemCount("bomb");
    ASSERT_GE(bombs, 2) << "a first player owns two bombs";
    items()->useItem("bomb");
    EXPECT_EQ(items()->getItemCount("bomb"), bombs - 1);
    EXPECT_EQ(opened->bombUseCount, 1);
    in.unmap<PowerUPs>();
    items()->useItem("bomb");
    EXPECT_EQ(items()->getItemCount("bomb"), bombs - 2);
    EXPECT_EQ(opened->bombUseCount, 1) << "spent without an effect";
}

TEST_F(PowerUpsTest, TheLaserMarksAnItemAndItsTwinUntilBothAreFound) {
    play("pair", 0, 5);
    const auto laser = std::dynamic_pointer_cast<LaserPowerUPImpl>(registry()->getPowerUpByItem("laser"));
    const auto first = searched().at(0);
    std::shared_ptr<PlayRoomItemInfo> twin;
    // Twins share a name but are separate objects, so the pointer comparison keeps the first item
    // from matching itself.
    for (const auto& item : searched())
        if (item->name() == first->name() && item != first) twin = item;
    ASSERT_NE(twin, nullptr);
    laser->execute();
    // Each marked item gives its own pair of lines, yet the use counts once.
    EXPECT_EQ(told, (Lines{"pair match", "hexagon match", "laser " + first->shortName(), "activated laser",
                           "laser " + twin->shortName(), "activated laser"}));
    EXPECT_EQ(markers->marked, (std::vector<std::shared_ptr<PlayRoomItemInfo>>{first, twin}));
    EXPECT_EQ(opened->laserUseCount, 1);
    EXPECT_TRUE(opened->activeLaser);
    EXPECT_TRUE(laser->activeTrigger()->triggerValue());

    // One found takes both markers away; the laser stays active until the other is found.
    in.getInstance<NtfPlayRoomItemFound>()->dispatch(twin);
    EXPECT_EQ(markers->cleared, 1);
    EXPECT_TRUE(markers->marked.empty());
    EXPECT_TRUE(laser->activeTrigger()->triggerValue());
    // Of the two marked items the twin is gone, which leaves the first one to keep the trigger on.
    EXPECT_EQ(laser->items().size(), 1u);
    in.getInstance<NtfPlayRoomItemFound>()->dispatch(searched().back());
    EXPECT_EQ(markers->cleared, 1) << "an item it did not mark";
    in.getInstance<NtfPlayRoomItemFound>()->dispatch(first);
    EXPECT_FALSE(laser->activeTrigger()->triggerValue());
}

TEST_F(PowerUpsTest, TheLaserOffTheRoomScreenOnlyMatchesInTheMiniGames) {
    play();
    // Set before execute(), which then still sends the two match notifications but marks nothing,
    // counts no use and stays inactive.
    markers->roomScreen = false;
    const auto laser = registry()->getPowerUpByItem("laser");
    laser->execute();
    EXPECT_EQ(told, (Lines{"pair match", "hexagon match"}));
    EXPECT_TRUE(markers->marked.empty());
    EXPECT_EQ(opened->laserUseCount, 0);
    EXPECT_FALSE(laser->activeTrigger()->triggerValue());
}

TEST_F(PowerUpsTest, TheFlashlightLiftsTheNightForItsSpanAndTheOvertimeAddsItsSeconds) {
    play();
    made<FlashPowerUPImpl>(R"({"name": "flashLight", "timeSpan": 5})")->execute();
    // The span of 5 in the record is announced in milliseconds, 5 * 1000. The whole log is
    // compared, so the flashlight must not send the match lines that the bomb and laser do.
    EXPECT_EQ(told, Lines{"flash 5000"});
    EXPECT_EQ(opened->flashLightUseCount, 1);

    const auto overTime = made<TimePowerUPImpl>(
        R"({"name": "overTime", "statModf": [{"statID": "overTime", "statType": "add", "statValue": 15}]})");
    // This local hides the fixture's play() for the rest of the body, so the room has to be opened
    // before it.
    const auto play = controller();
    ASSERT_NE(play, nullptr);
    play->setTimeLess(100);
    overTime->execute();
    EXPECT_EQ(play->timeLess(), 115);
    // A negative remainder counts as zero: -3 plus 15 gives 15, not 12.
    play->setTimeLess(-3);
    overTime->execute();
    EXPECT_EQ(play->timeLess(), 15) << "after the time ran out";
    EXPECT_EQ(opened->overTimeUseCount, 2);
}

TEST_F(PowerUpsTest, AnEffectPutsTheRecordsModifiersOnTheirStatsWhileRegistered) {
    play();
    const auto overTime = std::dynamic_pointer_cast<PowerUPAsset>(items()->getItemAsset("overTime"));
    // An existing mapping is kept, so the effect and this test look at the same stats.
    if (!in.hasMapping<StatList>()) in.map<StatList>().asSingleton();
    const auto stat = in.getInstance<StatList>()->getStat(Stat::parse("overTime"));
    // Read before the effect is registered, so the checks hold whatever value the stat starts
    // from.
    const double base = stat->value();
    const auto effect = std::make_shared<PowerUPEffect>(overTime);
    // Registering the effect is what applies the modifiers, here 30 for overTime, and remove()
    // takes the same amount off again.
    in.getInstance<ActorInjector>()->registerActor(effect);
    EXPECT_EQ(stat->value(), base + 30);
    effect->remove();
    EXPECT_EQ(stat->value(), base);
}
