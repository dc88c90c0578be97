/*
 * Checks the player profile from its first start to level rises: start values, experience
 * thresholds, rewards and the change-log cases left behind. The tests run start() on a fresh or
 * prefilled store, often set a level with storeProgress(), then add experience and compare
 * components, store rows and notifications. Thresholds and rewards come from the `userLevel` rows
 * of PROJECT, so a change there changes the numbers here. record() and clearCases() follow start()
 * to leave out what the start itself produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

struct ProfileTest : ProfileFixture {
    std::vector<std::string> announced;
    std::vector<platform::mvc::ScopedConnection> watching;

    // Every property announced by the level and experience components, as "name=value".
    void watchProperties() {
        // The connections capture `this` and are held in `watching`, which is declared after
        // `announced` and so destroyed before it.
        for (INotifyPropertyChanged* model : {static_cast<INotifyPropertyChanged*>(level().get()),
                                              static_cast<INotifyPropertyChanged*>(experience().get())})
            watching.push_back(model->propertyChangedSignal().add(
                [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
                    announced.push_back(name + "=" + value.toText());
                }));
    }
    // A level and experience already stored, as the server's progress would leave them.
    void storeProgress(int32_t lvl, int32_t exp) {
        // Writing as the server does adds no change-log case, which keeps later pendingCases()
        // checks to the level rises. setExp() comes last, once both stored values are in place.
        profileRecord()->setValueFromServer("level", Value(lvl));
        profileRecord()->setValueFromServer("experience", Value(exp));
        level()->setExp();
    }
};

}  // namespace

TEST_F(ProfileTest, AFirstStartCreatesTheProfileWithTheSectionsValuesInsideProfileInit) {
    // Moving the clock after SetUp() shows that `last_online` is taken when the profile starts,
    // not when the fixture was wired.
    clock.advance(5000);
    start();
    EXPECT_EQ(level()->level(), 1);
    EXPECT_EQ(experience()->experience(), 0);
    EXPECT_EQ(profileRecord()->health(), 60);
    EXPECT_EQ(soft()->softCurrencyValue(), 500);
    EXPECT_EQ(hard()->hardCurrencyValue(), 20);
    EXPECT_EQ(profileRecord()->lastOnline(), static_cast<double>(clock.nowMs()));
    // The start items.
    EXPECT_EQ(row("lamp"), R"({"amount":4,"locked":false})");
    EXPECT_EQ(row("salt"), R"({"amount":1,"locked":false})");
    EXPECT_EQ(items()->itemsAll().size(), 2u);
    EXPECT_TRUE(in.getInstance<UserMetricsTableRecord>()->isFirstStart());
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0], "profile_init: profile me last_online=" + std::to_string(clock.nowMs()) +
                            "; profile me soft_currency=500; profile me hard_currency=20");
    // All of it is on disk.
    EXPECT_EQ(onDisk("profile").get("me").get("soft_currency").toNumber(), 500);
    EXPECT_EQ(onDisk("item").toJson(),
              R"({"lamp":{"amount":4,"locked":false},"salt":{"amount":1,"locked":false}})");
}

TEST_F(ProfileTest, ALaterStartKeepsTheStoredValuesWhateverTheSectionSays) {
    // The store is filled before start(), so the start finds an existing profile. The start items
    // are not granted then: lamp has no row, and salt keeps its 2 and gains no `locked` field.
    Value me = Value::object();
    for (const auto& [column, value] :
         std::vector<std::pair<std::string, Value>>{{"level", Value(3)},
                                                    {"experience", Value(40)},
                                                    {"soft_currency", Value(7)},
                                                    {"hard_currency", Value(0)}})
        me.set(column, value);
    Value profile = Value::object();
    profile.set("me", me);
    store()->set("profile", profile);
    store()->set("item", Value::fromJson(R"({"salt": {"amount": 2}})"));
    start();
    EXPECT_EQ(level()->level(), 3);
    EXPECT_EQ(level()->experienceNextLevel(), 150);
    EXPECT_EQ(experience()->experience(), 40);
    EXPECT_EQ(soft()->softCurrencyValue(), 7);
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_EQ(row("lamp"), "");
    EXPECT_EQ(row("salt"), R"({"amount":2})");
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"profile_init: profile me last_online=" +
                                                       std::to_string(clock.nowMs())});
}

TEST_F(ProfileTest, ThresholdsFollowTheTableByNameAndGrowPastIt) {
    // Thirty rows, the default step past them.
    std::string rows;
    for (int i = 1; i <= 30; ++i)
        rows +=
            std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) + R"(", "experience": 200})";
    // The cut runs from `userLevel` up to `item` and so also removes `experienceAfterLastLevel`,
    // which leaves the default step of 200. It has to happen before start(), which reads
    // `project`.
    const size_t from = project.find(R"("userLevel": [)");
    const size_t to = project.find(R"("item": [)");
    project.replace(from, to - from, R"("userLevel": [)" + rows + "],\n");
    start();
    const auto table = level();
    // Past the 30 rows the step is multiplied by the distance from the last one: level 32 needs
    // (32 - 30) * 200 = 400.
    EXPECT_EQ(table->getExperienceForLevel(30), 200);
    EXPECT_EQ(table->getExperienceForLevel(31), 200);
    EXPECT_EQ(table->getExperienceForLevel(32), 400);
    EXPECT_EQ(table->getExperienceForLevel(33), 600);

    // 199 of 200 is 99.5 percent and is reported as 99: the share is cut, not rounded.
    storeProgress(30, 199);
    EXPECT_EQ(experience()->percentExperience(), 99);
    storeProgress(30, 0);
    EXPECT_EQ(experience()->percentExperience(), 0);
}

TEST_F(ProfileTest, AMissingRowWithinTheTableNeedsMinusOneAndARowWithoutExperienceNothing) {
    start();
    // PROJECT has five rows, and level 7 is two past that count: 2 * 300 = 600. Level 5 falls
    // within the count but no row has that name, hence -1. Level 4's threshold of 0 reads as 100
    // percent.
    EXPECT_EQ(level()->getExperienceForLevel(4), 0);
    EXPECT_EQ(level()->getExperienceForLevel(5), -1);
    EXPECT_EQ(level()->getExperienceForLevel(7), 600);
    storeProgress(4, 0);
    EXPECT_EQ(experience()->percentExperience(), 100);
}

TEST_F(ProfileTest, AGainOfNothingStillWritesAnnouncesAndChecksTheLevel) {
    start();
    watchProperties();
    experience()->appendExperience(0);
    EXPECT_EQ(announced, (std::vector<std::string>{"experience=0", "percentExperience=0"}));
    experience()->appendExperience(49);
    EXPECT_EQ(level()->level(), 1);
    EXPECT_EQ(experience()->percentExperience(), 98);
}

TEST_F(ProfileTest, ReachingTheThresholdRaisesTheLevelPaysTheRowAndQueuesTheWindow) {
    start();
    record();
    watchProperties();
    clearCases();
    storeProgress(2, 0);
    announced.clear();
    // The gain meets level 2's threshold of 100 exactly, which is enough to rise. Soft money goes
    // 500 + 20 + 1 = 521, hard money 20 + 2 = 22 and lamps 4 + 1 = 5.
    experience()->appendExperience(100);
    EXPECT_EQ(level()->level(), 3);
    EXPECT_EQ(experience()->experience(), 0);
    EXPECT_EQ(level()->experienceNextLevel(), 150);
    // Row 2: 20 soft and 2 hard, then one lamp and one soft through the items.
    EXPECT_EQ(soft()->softCurrencyValue(), 521);
    EXPECT_EQ(hard()->hardCurrencyValue(), 22);
    EXPECT_EQ(items()->getItemCount("lamp"), 5);
    EXPECT_EQ(announced,
              (std::vector<std::string>{"experience=100", "percentExperience=100", "experience=0",
                                        "percentExperience=0", "level=3", "experienceNextLevel=150"}));
    // `soft` is marked `hideInDrop`, so its reward is added without a drop. The window request
    // follows the payments.
    EXPECT_EQ(takeHeard(),
              (std::vector<std::string>{"drop items/lamp.png 1", "added lamp 1", "added soft 1", "window"}));
    // The gain itself came outside any case; the rise is one case.
    EXPECT_EQ(pendingCases(),
              std::vector<std::string>{
                  "level_up: profile me experience=0; profile me level=3; profile me "
                  "soft_currency=520; profile me hard_currency=22; item lamp amount=5; profile me "
                  "soft_currency=521"});
    EXPECT_EQ(store()->get("statistic").get("actions").at(0).get("context").get("level").toNumber(), 3);
}

// One gain over two thresholds: each rise takes its own level's threshold.
TEST_F(ProfileTest, AGainOverSeveralThresholdsRisesOnceForEachInItsOwnCase) {
    start();
    record();
    clearCases();
    storeProgress(2, 0);
    // 210 - 100 leaves 110 at level 3, below its threshold of 150. The next gain makes 300: 150 is
    // taken for the rise to level 4, whose own threshold is 0, so the rise to 5 follows at once
    // and leaves 150.
    experience()->appendExperience(210);
    EXPECT_EQ(level()->level(), 3);
    EXPECT_EQ(experience()->experience(), 110);

    experience()->appendExperience(40 + 150);
    EXPECT_EQ(level()->level(), 5);
    EXPECT_EQ(experience()->experience(), 150);
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 3u);
    for (const auto& line : cases) EXPECT_EQ(line.substr(0, 9), "level_up:") << line;
    // Level 4's row asks no experience and pays nothing: its soft and hard money are 0.
    EXPECT_EQ(cases[2], "level_up: profile me level=5");
    auto heardNow = takeHeard();
    EXPECT_EQ(std::count(heardNow.begin(), heardNow.end(), "window"), 3);

    // Level 5 has no row within the table: every write rises once, paying nothing.
    const int32_t softBefore = soft()->softCurrencyValue();
    // The -1 of a missing row counts as reached and is not subtracted: experience stays at 150,
    // and a gain of 0 is enough to rise.
    experience()->appendExperience(0);
    EXPECT_EQ(level()->level(), 6);
    EXPECT_EQ(experience()->experience(), 150);
    EXPECT_EQ(soft()->softCurrencyValue(), softBefore);
    EXPECT_EQ(pendingCases().back(), "level_up: profile me level=6");
}

TEST_F(ProfileTest, RisesInARoomQueueTheirWindowsForTheMap) {
    start();
    record();
    enter(LocationType::PLAY_ROOM, Value("kitchen"));
    // 50 and 100 are the thresholds of levels 1 and 2, so two rises happen in the room. Their
    // window requests wait and come out, one for each rise, on entering the map.
    experience()->appendExperience(50);
    experience()->appendExperience(100);
    EXPECT_EQ(level()->level(), 3);
    auto inRoom = takeHeard();
    EXPECT_EQ(std::count(inRoom.begin(), inRoom.end(), "window"), 0);
    enter(LocationType::MAP);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"window", "window"}));
}

TEST_F(ProfileTest, TheProfileStartsOnceAndAnnouncesItselfPrepared) {
    std::shared_ptr<Profile> prepared;
    platform::mvc::ScopedConnection heardPrepared =
        in.getInstance<NtfProfilePrepeared>()->add([&](const std::shared_ptr<Profile>& p) { prepared = p; });
    start();
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared, in.getInstance<Profile>());
    EXPECT_TRUE(std::static_pointer_cast<GameTimerImp>(in.getInstance<GameTimer>())->started());
    // The items controller was made with it.
    EXPECT_EQ(items()->getItemCount("salt"), 1);
    // InitUserProfile is mapped with mapOnce(), so a second dispatch runs nothing: no new
    // announcement and no second `profile_init` case.
    prepared.reset();
    in.getInstance<NtfInitUserProfile>()->dispatch();
    EXPECT_EQ(prepared, nullptr);
    EXPECT_EQ(pendingCases().size(), 1u);
}
