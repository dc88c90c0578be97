/*
 * Drives a room profile through its stored state: unlocking, skill level and points, and the
 * choice of the next game mode and anomaly. Rooms are written as JSON text and registered through
 * the fixture, then moved on by direct calls or by notifications sent through the injector.
 * Results are read from the profile, from its record and from one list of everything announced. A
 * record outlives the removal of its profile, so tests that loop over cases under the same room
 * name delete it after each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoomProfileFixture.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/IGameModeRequire.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/core/Random.h"

using namespace game;
using namespace roomtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// Five levels of 30 points each; level n costs n energy and searches n + 1 items.
std::string levels(const std::string& modes = R"([{"name": "words"}])", const std::string& extra = "") {
    // Level 1 gets an enter cost of 1 and an easy count of 2, and level 5 gets 5 and 6, so a value
    // read from the wrong level shows up at once.
    std::string text;
    for (int n = 1; n <= 5; ++n) {
        if (n > 1) text += ", ";
        // Both parameters are pasted in as raw JSON. The modes must be a whole array, and the
        // extra text must begin with a comma because it follows the last property.
        text += R"({"name": ")" + std::to_string(n) + R"(", "skillPointsMax": 30, "enterCost": )" +
                std::to_string(n) + R"(, "easyCount": )" + std::to_string(n + 1) +
                R"(, "time": 90, "gameMode": )" + modes + extra + "}";
    }
    return text;
}

std::string pier(const std::string& levelList) {
    return R"({"name": "pier", "roomSkillLevel": [)" + levelList + "]}";
}

// A quest task's mode requirement, as a room mode task answers it.
struct Requirement final : IGameModeRequire {
    Trigger trigger;
    std::shared_ptr<RoomAsset> room;
    // Null while the task demands no mode. The profile then knows of the task without being held
    // to a mode.
    const RoomGameModeType* mode = nullptr;
    std::shared_ptr<QuestTaskRoomAsset> task;

    ITrigger& gameModeRequireTrigger() override { return trigger; }
    std::shared_ptr<RoomAsset> gameModeRequireRoom() const override { return room; }
    const RoomGameModeType* gameModeRequireMode() const override { return mode; }
    std::shared_ptr<QuestTaskRoomAsset> roomModeTaskAsset() const override { return task; }
};

struct PlayRoomProfileTest : RoomProfileFixture {
    // All signals write into this one list, so a comparison checks their order across signals and
    // not just their presence.
    Strings heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    // Every announcement of the profile as "property=value", and every unlock and level-up.
    void listen(PlayRoomProfile& profile) {
        listening.push_back(profile.propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
                heard.push_back(name + "=" + value.toText());
            }));
        // This signal and the unlock one are shared by all profiles of the injector, so the
        // entries carry the room name.
        listening.push_back(injector->getInstance<NtfPlayRoomSkillLevelUp>()->add(
            [this](const std::shared_ptr<PlayRoomProfile>& p) {
                heard.push_back("level-up " + p->roomName());
            }));
        listening.push_back(injector->getInstance<NtfPlaRoomProfileUnlock>()->add(
            [this](const std::shared_ptr<PlayRoomProfile>& p) {
                heard.push_back("unlock " + p->roomName());
            }));
    }

    void win(const std::shared_ptr<PlayRoomProfile>& profile) {
        // The result goes out through the injector and not to the profile directly, so other
        // registered rooms hear it too and must tell whether the win is theirs.
        injector->getInstance<NtfPlayRoomComplete>()->dispatch(
            std::make_shared<PlayRoomCompleteParams>(profile, true, 10, 1000));
    }
};

}  // namespace

TEST_F(PlayRoomProfileTest, TheFirstRegistrationMakesTheRecordAndUnlocksOnceOnly) {
    const auto asset = room(pier(levels()));
    // Must be connected before the registration below, which is the moment the unlock is sent.
    listening.push_back(injector->getInstance<NtfPlaRoomProfileUnlock>()->add(
        [this](const std::shared_ptr<PlayRoomProfile>& p) { heard.push_back("unlock " + p->roomName()); }));
    const auto first = registered(asset);
    EXPECT_TRUE(first->unlocked());
    EXPECT_EQ(heard, Strings{"unlock pier"});
    EXPECT_EQ(&first->gameMode(), &RoomGameModeType::WORDS);
    // The record's default "words" names no anomaly.
    EXPECT_EQ(first->gameAnomaly(), nullptr);
    EXPECT_EQ(recordtest::texts(first->dataStorageLocation()), (Strings{"case_1", "pier"}));
    // Takes the profile away but leaves its record, which the second registration relies on.
    first->remove();

    // A later start finds the stored flag.
    const auto again = registered(asset);
    // Still a single entry: the second registration found the room unlocked and announced nothing.
    EXPECT_EQ(heard, Strings{"unlock pier"});
    // A stored level of 0 reads as 1, with the first level's values.
    record(*again)->setSkill_level(0);
    EXPECT_EQ(again->skillLevel(), 1);
    EXPECT_EQ(again->energyCost(), 1);
    EXPECT_EQ(again->numItemsToSearch(), 2);
    EXPECT_EQ(again->addTime(), 90);
}

TEST_F(PlayRoomProfileTest, ALevelNeitherListHoldsReadsTheHighestEntry) {
    const auto profile = registered(room(pier(
        R"({"name": "1", "enterCost": 1}, {"name": "2", "enterCost": 2}, {"name": "3", "enterCost": 7})")));
    record(*profile)->setSkill_level(5);
    // The stored level is reported as it is; only the lookup of its values falls back to the entry
    // named 3. Its cost of 7 cannot be mistaken for one that merely follows the level number.
    EXPECT_EQ(profile->skillLevel(), 5);
    EXPECT_EQ(profile->energyCost(), 7);
}

TEST_F(PlayRoomProfileTest, SkillPointsRaiseTheLevelOncePerMaximumReached) {
    struct Case {
        std::string levels;
        int level, points, added;
        int wantLevel, wantPoints;
        Strings wantHeard;
    };
    // The reader takes a plain 0 for a missing value; a text "0" is a 0.
    const std::string zeroMax = R"({"name": "1", "skillPointsMax": "0"}, {"name": "2"})";
    // Each level-up takes the maximum off and carries the rest over. 25 + 10 = 35 passes 30 once
    // and leaves 5 at level 2; 0 + 70 passes it twice and leaves 10 at level 3. At level 5 the
    // same 35 also drops to 5, but the level stays. With a maximum of 0 the stored 3 points remain
    // and nothing is announced. The points are announced last, after all level changes.
    const Case cases[] = {
        {levels(),
         1,
         25,
         10,
         2,
         5,
         {"skillLevel=2", "level-up pier", "energyCost=2", "numItemsToSearch=3", "skillPointsMax=30",
          "skillPoints=5"}},
        {levels(),
         1,
         0,
         70,
         3,
         10,
         {"skillLevel=2", "level-up pier", "energyCost=2", "numItemsToSearch=3", "skillPointsMax=30",
          "skillLevel=3", "level-up pier", "energyCost=3", "numItemsToSearch=4", "skillPointsMax=30",
          "skillPoints=10"}},
        // The top level keeps counting from 0 without a level-up.
        {levels(), 5, 25, 10, 5, 5, {"skillPoints=5"}},
        // A level that needs no points takes none.
        {zeroMax, 1, 3, 10, 1, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " + " + std::to_string(c.added));
        const auto profile = registered(room(pier(c.levels)));
        record(*profile)->setSkill_level(c.level);
        record(*profile)->setSkill_points(c.points);
        heard.clear();
        // Listening starts only after the record is prepared, so the list holds nothing but the
        // effects of the added points.
        listen(*profile);
        profile->appendSkillPoints(c.added);
        EXPECT_EQ(profile->skillLevel(), c.wantLevel);
        EXPECT_EQ(profile->skillPoints(), c.wantPoints);
        EXPECT_EQ(heard, c.wantHeard);
        // Drops this case's listeners, since the injector's signals live on into the next case and
        // would otherwise write each entry twice.
        listening.clear();
        profile->remove();
        // The next case uses the same room name and would pick up the level and points left here.
        record(*profile)->deleteRecord();
    }
}

TEST_F(PlayRoomProfileTest, TheNextModeIsDrawnByWeightLeavingTheCurrentOneOut) {
    struct Case {
        const char* modes;
        const RoomGameModeType& current;
        const RoomGameModeType& want;
    };
    // Each case has one possible outcome whatever number is drawn. With words current, pair is the
    // only other candidate; with words alone, the mode comes out unchanged.
    const Case cases[] = {
        {R"([{"name": "words"}, {"name": "pair"}])", RoomGameModeType::WORDS, RoomGameModeType::PAIR},
        {R"([{"name": "words"}])", RoomGameModeType::WORDS, RoomGameModeType::WORDS},
        // With every weight 0 nothing is drawn and "words" is taken.
        {R"([{"name": "night", "chance": "0"}, {"name": "pair", "chance": "0"}, {"name": "words", "chance": "0"}])",
         RoomGameModeType::NIGHT, RoomGameModeType::WORDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        // A chance of -1 keeps anomalies out, so only the mode draw affects the result.
        const auto profile = registered(room(pier(levels(c.modes, R"(, "anomalyChance": -1)"))));
        for (int play = 0; play < 20; ++play) {
            // Put back before every play, because the draw leaves out the current mode. Without
            // this the second play would start from pair and go to words.
            record(*profile)->setGame_mode(c.current);
            profile->randomizeGameMode();
            ASSERT_EQ(&profile->gameMode(), &c.want);
        }
        profile->remove();
        record(*profile)->deleteRecord();
    }
}

TEST_F(PlayRoomProfileTest, TheAnomalyIsDrawnWhenTheNumberIsNotAboveTheChance) {
    // One mode, so the anomaly's number is the first draw of the play.
    struct Case {
        int chance;
        // Tells from the drawn number whether an anomaly is due. A chance of 0 accepts only the
        // number 0, 100 accepts the whole range, and -1 lies below every number.
        bool (*expected)(int64_t number);
    };
    const Case cases[] = {
        {0, [](int64_t n) { return n == 0; }},
        {100, [](int64_t) { return true; }},
        {-1, [](int64_t) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("anomalyChance " + std::to_string(c.chance));
        // The chance is written as quoted text because a plain 0 would be read as a missing value.
        const auto profile = registered(room(
            pier(levels(R"([{"name": "words"}])",
                        R"(, "activeAnomaly": [{"name": "frost"}, {"name": "clouds"}], "anomalyChance": ")" +
                            std::to_string(c.chance) + "\""))));
        bool drawnOnce = false;
        for (uint64_t seed = 0; seed < 400; ++seed) {
            draws.seed(seed);
            // Seeded like the profile's own generator, so its first number is the one the profile
            // will draw. The range asked for below must match the profile's for this to hold.
            platform::core::Random twin(seed);
            profile->randomizeGameMode();
            const bool expected = c.expected(twin.range(0, 100));
            // Only clouds shows in a words room.
            ASSERT_EQ(profile->gameAnomaly(), expected ? &AnomalyStack::CLOUDS : nullptr) << "seed " << seed;
            drawnOnce = drawnOnce || expected;
        }
        // Guards against an empty test. At chance 0 only about one seed in a hundred gives a hit,
        // so 400 seeds should hold around four; at -1 there must be none.
        EXPECT_EQ(drawnOnce, c.chance >= 0);
        profile->remove();
        record(*profile)->deleteRecord();
    }
}

TEST_F(PlayRoomProfileTest, AnAnomalyNoModeOfTheLevelSuitsIsClearedAndTheChoiceEnds) {
    // Frost shows only at night, which this room never plays.
    const auto profile = registered(room(pier(levels(R"([{"name": "words"}, {"name": "pair"}])"))));
    injector->getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", &AnomalyStack::FROST);
    // Forced, it stays although no mode suits it, and the mode stays too.
    EXPECT_EQ(profile->gameAnomaly(), &AnomalyStack::FROST);
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::WORDS);

    // Words is current and left out, so pair is the certain choice. Frost does not suit it, and
    // the level lists no active anomaly that could take its place.
    profile->randomizeGameMode();
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::PAIR);
    EXPECT_EQ(profile->gameAnomaly(), nullptr);
    // The record is checked as well, so the anomaly is gone from storage and not just hidden by
    // the getter.
    EXPECT_EQ(record(*profile)->game_anomaly(), nullptr);
}

TEST_F(PlayRoomProfileTest, AForcedAnomalyMovesTheModeAndOutlivesAnotherRoomsWin) {
    // With clouds at chance 100, an ordinary draw in a words room would always bring an anomaly.
    // Finding frost or nothing later on therefore shows that no draw took place.
    const auto profile =
        registered(room(pier(levels(R"([{"name": "words"}, {"name": "pair"}, {"name": "night"}])",
                                    R"(, "activeAnomaly": [{"name": "clouds"}], "anomalyChance": 100)"))));
    const auto dock = registered(room(R"({"name": "dock"})"));
    heard.clear();
    listen(*profile);
    // Aimed at the other room. The pier must ignore it, so its list below begins with frost and
    // has no entry for clouds.
    injector->getInstance<NtfSetAnomalyInRoom>()->dispatch("dock", &AnomalyStack::CLOUDS);
    injector->getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", &AnomalyStack::FROST);
    // The first mode of the level that frost suits.
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::NIGHT);
    EXPECT_EQ(heard, (Strings{"gameAnomaly=frost", "gameMode=night"}));

    // Another room's win uses up the one-time clear; the pier keeps frost, draws none.
    win(dock);
    EXPECT_FALSE(profile->isCloseRoom());
    profile->randomizeGameMode();
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::NIGHT);
    EXPECT_EQ(profile->gameAnomaly(), &AnomalyStack::FROST);
    win(profile);
    // The pier's own win comes too late to clear frost, because the dock's win has already spent
    // the clear.
    EXPECT_EQ(profile->gameAnomaly(), &AnomalyStack::FROST);
    EXPECT_TRUE(profile->isCloseRoom());
    // This call resets the close flag that the pier's own win had set.
    profile->mapCenter();
    EXPECT_FALSE(profile->isCloseRoom());

    // Forced again, the pier's own win clears it; the flag stays, so nothing is drawn.
    injector->getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", &AnomalyStack::FROST);
    win(profile);
    EXPECT_EQ(profile->gameAnomaly(), nullptr);
    profile->randomizeGameMode();
    EXPECT_EQ(profile->gameAnomaly(), nullptr);
}

TEST_F(PlayRoomProfileTest, ABlockingTaskKeepsItsModeOutOfTheDrawUntilItRequiresIt) {
    const auto asset = room(pier(
        levels(R"([{"name": "words"}, {"name": "pair"}, {"name": "night"}])", R"(, "anomalyChance": -1)")));
    auto require = std::make_shared<Requirement>();
    // The task is active from the start but its mode is still null, so registration takes it into
    // the list without changing the room's mode.
    require->trigger.setTriggerValue(true);
    require->room = asset;
    require->task = std::make_shared<QuestTaskRoomAsset>(
        recordtest::scope("case_1"),
        recordtest::json(R"({"name": "t", "type": "mode", "roomID": "pier", "roomMode": "night"})"));
    // The profile asks for requirements while it registers, so the answer has to be connected
    // first.
    listening.push_back(injector->getInstance<NtfGameModeRequireRequest>()->add(
        [&](const auto& list) { list->push_back(require); }));
    const auto profile = registered(asset);
    ASSERT_EQ(profile->gameModeRequireList().size(), 1u);

    // Won in another mode: the task hands its record over; night is never drawn.
    profile->nextGameMode(true, require->task);
    for (int play = 0; play < 20; ++play) {
        // With words current and night blocked, pair is the only candidate. Twenty plays make it
        // very unlikely that a night still in the draw would go unnoticed.
        record(*profile)->setGame_mode(RoomGameModeType::WORDS);
        profile->randomizeGameMode();
        ASSERT_EQ(&profile->gameMode(), &RoomGameModeType::PAIR);
    }
    // The attempts reached their maximum: the task asks for night, which is then stored.
    require->mode = &RoomGameModeType::NIGHT;
    // Setting the mode field tells the profile nothing. Lowering and raising the trigger gives it
    // a change to react to.
    require->trigger.setTriggerValue(false);
    require->trigger.setTriggerValue(true);
    EXPECT_EQ(profile->requireGameMode(), &RoomGameModeType::NIGHT);
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::NIGHT);
    profile->randomizeGameMode();
    // Reads the record itself, because the profile's getter could be answering from the
    // requirement alone.
    EXPECT_EQ(&record(*profile)->game_mode(), &RoomGameModeType::NIGHT);

    // Completed, the task steps the mode on and goes; the requirement no longer holds.
    require->trigger.setTriggerValue(false);
    EXPECT_EQ(profile->requireGameMode(), nullptr);
    // Night is the last mode in the level's list, and stepping on from it lands on words, the
    // first.
    profile->nextGameMode();
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::WORDS);
    profile->remove();
    EXPECT_TRUE(profile->gameModeRequireList().empty());
}

TEST_F(PlayRoomProfileTest, WithNoCandidateLeftTheModeStays) {
    // The only mode is the one the task blocks.
    const auto asset = room(pier(levels(R"([{"name": "night"}])", R"(, "anomalyChance": -1)")));
    const auto profile = registered(asset);
    // Pair is not among the level's modes, so if it is still there afterwards it was left alone
    // and not chosen. This differs from the draw with all weights at 0, which falls back to words.
    record(*profile)->setGame_mode(RoomGameModeType::PAIR);
    profile->nextGameMode(true,
                          std::make_shared<QuestTaskRoomAsset>(
                              recordtest::scope("case_1"),
                              recordtest::json(R"({"name": "t", "type": "mode", "roomMode": "night"})")));
    profile->randomizeGameMode();
    EXPECT_EQ(&profile->gameMode(), &RoomGameModeType::PAIR);
}
