/*
 * Checks how the cases list turns the common data and each case's project into profiles, rooms and
 * locations, and when it opens a case. Opening needs two things, the player being ready and every
 * case's data being in, and the tests bring these about in different orders. Rooms and locations
 * are gathered over all cases, so the lists read from the current case also hold those of the
 * other one. Names that cannot be used in record keys are dropped with a log line, which the tests
 * catch through a temporary log sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/collections/Collections.h"
#include "game/model/screens/LocationType.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "platform/core/Log.h"

using namespace game;
using namespace storytest;

namespace {

struct CasesListTest : StoryFixture {
    // Gives the names in list order and keeps repeats, so a room or location made twice would show
    // up in the comparison. The branch is picked at compile time because the two element types
    // name themselves through different methods.
    template <class T>
    static Strings namesOf(const std::vector<std::shared_ptr<T>>& list) {
        Strings out;
        for (const auto& each : list) {
            if constexpr (std::is_same_v<T, PlayRoomProfile>)
                out.push_back(each->roomName());
            else
                out.push_back(each->locationName());
        }
        return out;
    }
    // The change log's pending cases of that type.
    Strings casesOf(const std::string& type) {
        Strings out;
        // Searching backwards from position 0 can match only at the start of the line. The added
        // colon keeps a type from matching a longer one that begins with the same letters.
        for (const std::string& line : pendingCases())
            if (line.rfind(type + ":", 0) == 0) out.push_back(line);
        return out;
    }
    // The log lines that begin with `prefix`, while `run` runs.
    template <class Run>
    static Strings logged(const std::string& prefix, Run run) {
        Strings lines;
        // The sink is in place only while `run` runs, so work that should be checked for log lines
        // has to happen inside the callable.
        platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        });
        run();
        platform::core::Log::setSink(nullptr);
        return lines;
    }
};

}  // namespace

TEST_F(CasesListTest, TheCasesWaitForThePlayerThenOneRoomAndOneLocationStandForEachName) {
    // Made with the profile, before any case's data is read.
    in.map<NtfShowCollectionProgress>().asSingleton();
    // Created before `start` delivers anything, so the lookup below finds no shells. The same
    // lookup near the end succeeds, which shows that the collections took the assets that came in
    // with the case data.
    in.map<Collections>().asSingleton();
    start();
    EXPECT_EQ(in.getInstance<Collections>()->getCollectionAsset("harbour_shells"), nullptr);
    ASSERT_EQ(cases()->casesProfiles().size(), 2u);
    EXPECT_EQ(cases()->casesProfiles()[0]->name(), "case_1");
    EXPECT_EQ(casesOf("unlock_case_on_stat"), (Strings{"unlock_case_on_stat: case case_1 state=active",
                                                       "unlock_case_on_stat: case case_2 state=active"}))
        << "both records were made at \"\" first";
    // Drops the two unlock entries so that the later count sees only what opening the first case
    // adds.
    clearCases();
    deliver("case_1", HARBOUR);
    deliver("case_2", OBSERVATORY);
    EXPECT_FALSE(in.hasMapping<CaseProfile>()) << "no case opens before the player is ready";

    // Both cases were delivered before this, so `ready` is the last condition, and building the
    // locations, with its log line, happens inside this call.
    const Strings missing = logged("GameLocation", [&] { ready(); });
    EXPECT_EQ(missing,
              Strings{"GameLocation: docks names the room ghost_room, which has no profile; it is left out"});
    // The dome belongs to case_2, yet it is listed while case_1 is open.
    EXPECT_EQ(namesOf(current()->rooms()), (Strings{"pier", "warehouse", "dome"}));
    EXPECT_EQ(namesOf(current()->locations()),
              (Strings{"pier", "warehouse", "docks", "lighthouse", "dome", "garden"}));
    ASSERT_EQ(casesOf("open_existing_asset").size(), 1u);

    // Lookups span every case, whichever is open.
    ASSERT_NE(cases()->getRoomAsset("dome"), nullptr);
    EXPECT_EQ(cases()->getRoomAsset("dome")->id(), "dome");
    EXPECT_EQ(cases()->getRoomAsset("nowhere"), nullptr);
    ASSERT_NE(cases()->getQuestAsset("2.1"), nullptr);
    EXPECT_EQ(cases()->getQuestAsset("9.9"), nullptr);
    ASSERT_NE(cases()->getCharacterAsset("ilya"), nullptr);
    EXPECT_EQ(cases()->getCharacterAsset("boris"), nullptr);
    EXPECT_EQ(&cases()->getCaseState(caseNamed("case_2")->caseAsset()), &CaseState::ACTIVE);
    // The cases' items and collections are in the common lists, and the collections took theirs.
    EXPECT_NE(in.getInstance<CommonAssets>()->getItemAsset("shell_1"), nullptr);
    EXPECT_NE(in.getInstance<Collections>()->getCollectionAsset("harbour_shells"), nullptr);

    // The next case opens over the same rooms and locations: none is made twice.
    finish("1.1");
    finish("1.2");
    finish("1.4");
    // Finishing 1.4 completed case_1, and the dispatch opens case_2. The lists keep the same names
    // in the same order, without repeats.
    in.getInstance<NtfReadyChangeCase>()->dispatch(current());
    EXPECT_EQ(current()->name(), "case_2");
    EXPECT_EQ(namesOf(current()->rooms()), (Strings{"pier", "warehouse", "dome"}));
    EXPECT_EQ(namesOf(current()->locations()),
              (Strings{"pier", "warehouse", "docks", "lighthouse", "dome", "garden"}));
}

TEST_F(CasesListTest, ACaseThatIsReadyAfterThePlayerOpensWhenTheLastCaseIsIn) {
    start();
    deliver("case_1", HARBOUR);
    ready();
    EXPECT_FALSE(in.hasMapping<CaseProfile>()) << "case_2 is not ready yet";
    // The order is reversed here: the player is already ready, and the last delivery opens the
    // story. It opens case_1, the first in the list, and not the case that arrived last.
    deliver("case_2", OBSERVATORY);
    ASSERT_TRUE(in.hasMapping<CaseProfile>());
    EXPECT_EQ(current()->name(), "case_1");
    EXPECT_EQ(runningNames(), Strings{"1.1"});
}

TEST_F(CasesListTest, WithEveryCaseCompletedTheFirstOpensAndStartsNothing) {
    start();
    for (const char* name : {"case_1", "case_2"}) {
        // The completed states are written between `start` and the deliveries, so the list meets
        // them when it chooses a case. With no unfinished case left it falls back to the first.
        // Quest 1.4 is marked as well because it is the quest that ends case_1.
        const auto record = recordOf<CaseTableRecord>(DataTableType::CASE, {name});
        record->setStatus(CaseState::COMPLETED);
    }
    setQuestState("case_1", "1.4", "completed");
    listen();
    deliver("case_1", HARBOUR);
    deliver("case_2", OBSERVATORY);
    ready();
    EXPECT_EQ(current()->name(), "case_1");
    EXPECT_EQ(caseState("case_1"), "completed");
    EXPECT_EQ(takeTold(), Strings{"loaded case_1"});
    EXPECT_TRUE(runningNames().empty());
}

TEST_F(CasesListTest, NamesThatTheRecordKeysCannotHoldAreLeftOut) {
    // The common data is replaced before `start`. Record keys use the colon as a separator, so
    // case:0 cannot have a record while case_1 can. The two item limits add up to 4000000000, more
    // than the 2147483647 a signed 32-bit integer holds, and the start must get through that.
    project = R"({"data": {
      "town": [{"name": "first_town"}],
      "case": [{"name": "case:0", "src": "broken"}, {"name": "case_1", "src": "harbour"}],
      "item": [{"name": "soft", "limit": 2000000000}, {"name": "hard", "limit": 2000000000}]
    }})";
    const Strings leftOut = logged("CasesList", [&] { start(); });
    EXPECT_EQ(leftOut, Strings{"CasesList: case case:0 is left out: its name holds \":\""});
    ASSERT_EQ(cases()->casesProfiles().size(), 1u);
    EXPECT_EQ(caseState("case_1"), "active");

    // Each list here pairs a name with a colon and one without, so every kind of entry is shown to
    // lose only the bad one.
    deliver("case_1", R"({"data": {
      "room": [{"name": "attic:west"}, {"name": "pier"}],
      "gameLocation": [{"name": "dock:east", "roomProfile": ["pier"]}, {"name": "pier", "roomProfile": ["pier"]}],
      "quest": [{"name": "1:1", "task": [{"name": "t1", "type": "room"}]}, {"name": "1.2"}]
    }})");
    Strings opened;
    // The prefix "C" lets through lines of both CasesList and CaseProfile, and the text filter
    // then drops those that are not about something left out.
    for (const std::string& line : logged("C", [&] { ready(); }))
        if (line.find("left out") != std::string::npos) opened.push_back(line);
    EXPECT_EQ(opened, (Strings{"CasesList: room attic:west is left out: its case id or name holds \":\"",
                               "CasesList: location dock:east is left out: its case id or name holds \":\"",
                               "CaseProfile case_1: quest 1:1 is left out: its name holds \":\""}));
    EXPECT_EQ(namesOf(current()->rooms()), Strings{"pier"});
    EXPECT_EQ(namesOf(current()->locations()), Strings{"pier"});
    EXPECT_TRUE(runningNames().empty());
}

TEST_F(CasesListTest, EachLoadedCaseShowsTheMapOrThePlayersRoomByTheLevelRule) {
    const struct {
        int level;
        // Held as a reference because the check below compares addresses: the announced type must
        // be this very constant.
        const LocationType& shown;
    } cases[] = {{2, LocationType::MAP}, {3, LocationType::PLAYER_ROOM}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        profileRecord()->setLevel(c.level);
        // Cleared on each turn, so the assertion cannot pass on the announcement of the previous
        // level. The loaded signal carries null, so the choice of screen rests on the level alone:
        // 2 gives the map, 3 the player's room.
        lastAnnounced = {};
        in.getInstance<NtfCaseLoaded>()->dispatch(nullptr);
        ASSERT_TRUE(lastAnnounced);
        EXPECT_EQ(&lastAnnounced->type(), &c.shown);
        // Finishes the announced screen change before the next level is tried.
        lastAnnounced->suspender()->release();
        screen->dispatchScreenReady();
    }
}
