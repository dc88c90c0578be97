/*
 * Checks how a location picks its game mode and room, when it tells its listeners about changes
 * and which quests mark it as active. The fixture starts the story first and then follows single
 * locations, writing each property change down as one line of text. The tests change a room's
 * mode, a stored record or an activation and compare those lines, including their order. The last
 * test runs the same start over the demo's own harbour project in place of the small test data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/gameLocations/GameLocationAssetList.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/model/room/RoomGameModeType.h"
#include "support/ContentDir.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

struct GameLocationTest : StoryFixture {
    Strings announced;

    void SetUp() override {
        StoryFixture::SetUp();
        startStory();
        // Listening starts after the story has, so the openings of the start itself are not
        // recorded.
        listen();
    }
    // Every announcement of the location, as "property value".
    void follow(GameLocation& location) {
        // The connection is kept in `listening` together with the fixture's others. Values are
        // written as JSON, so text appears in quotes, as in gameMode "words", while numbers and
        // flags do not.
        listening.push_back(location.propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& property, const Value& value) {
                announced.push_back(property + " " + value.toJson());
            }));
    }
    static Strings names(const std::vector<const RoomGameModeType*>& modes) {
        Strings out;
        for (const RoomGameModeType* mode : modes) out.push_back(mode->name());
        return out;
    }
};

}  // namespace

TEST_F(GameLocationTest, EachModeBelongsToTheFirstRoomThatOffersItAndTheLocationPlaysItsStoredMode) {
    const auto docks = location("docks");
    ASSERT_NE(docks, nullptr);
    // The docks join two rooms: words and night are played in the pier, shadows in the warehouse.
    // A mode that neither offers gives a null profile.
    EXPECT_EQ(names(docks->gameModeList()), (Strings{"words", "night", "shadows"}));
    const auto pier = current()->getRoom("pier");
    const auto warehouse = current()->getRoom("warehouse");
    EXPECT_EQ(docks->profileByGameMode(RoomGameModeType::WORDS), pier);
    EXPECT_EQ(docks->profileByGameMode(RoomGameModeType::SHADOWS), warehouse);
    EXPECT_EQ(docks->profileByGameMode(RoomGameModeType::TWISTER), nullptr);
    EXPECT_EQ(&docks->gameMode(), &RoomGameModeType::WORDS);
    EXPECT_EQ(docks->roomProfile(), pier);
    EXPECT_EQ(docks->energyCost(), 6);
    EXPECT_EQ(docks->skillLevel(), 1);
    EXPECT_TRUE(docks->enabled());
    EXPECT_EQ(docks->locationDisplayName(), GameLocationAsset::DEFAULT_DISPLAY_NAME);
}

TEST_F(GameLocationTest, AStoredModeNoLongerOfferedSwitchesToTheFirstModeWithItsAnnouncements) {
    const auto asset = current()->gameLocationAssets()->getGameLocation("docks");
    // Twister is not among the docks' modes, so the stored value can no longer be honoured when
    // the location registers.
    recordOf<LocationTableRecord>(DataTableType::LOCATION, {"case_1", "docks"})
        ->setGame_mode(RoomGameModeType::TWISTER);
    // The pier is moved off words beforehand. Otherwise the last check could not tell whether the
    // location had set the room's mode.
    current()->getRoom("pier")->setGameMode(RoomGameModeType::NIGHT);
    const auto again = std::make_shared<GameLocation>(asset);
    in.injectInto(again);
    // Followed before `register_`, because the switch and its announcements happen during
    // registration.
    follow(*again);
    again->register_();

    Strings properties;
    // Cuts each line at its first space, which leaves the property name: energyCost 6 becomes
    // energyCost.
    for (const std::string& line : announced) properties.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(properties, (Strings{"gameMode", "roomProfile", "energyCost", "skillLevel", "skillPoints",
                                   "skillPointsMax"}));
    EXPECT_EQ(announced[0], "gameMode \"words\"");
    EXPECT_EQ(announced[1], "roomProfile \"pier\"");
    EXPECT_EQ(announced[2], "energyCost 6");
    EXPECT_EQ(&again->gameMode(), &RoomGameModeType::WORDS);
    EXPECT_EQ(&current()->getRoom("pier")->gameMode(), &RoomGameModeType::WORDS)
        << "the room plays the location's mode";
    // Takes this second docks location out again, so it does not stay registered beside the case's
    // own.
    again->remove();
}

TEST_F(GameLocationTest, AnActivationIsStoredAndAnnouncedOnce) {
    const auto warehouse = location("warehouse");
    follow(*warehouse);
    listening.push_back(
        in.getInstance<NtfLocationReadyToOpen>()->add([this](const std::shared_ptr<GameLocation>& opened) {
            announced.push_back("ready " + opened->locationName());
        }));
    EXPECT_FALSE(warehouse->active());
    warehouse->activate(true);
    // The repeated call must add nothing. The expected list has one pair of lines, with the ready
    // signal ahead of the property change.
    warehouse->activate(true);
    EXPECT_EQ(announced, (Strings{"ready warehouse", "active true"}));
    EXPECT_TRUE(recordOf<LocationTableRecord>(DataTableType::LOCATION, {"case_1", "warehouse"})->active());
}

TEST_F(GameLocationTest, OnlyAStoryTaskPointingAtTheLocationMakesItsQuestActive) {
    EXPECT_TRUE(location("pier")->activeQuest()) << "1.1's first task is played at the pier";
    EXPECT_FALSE(location("warehouse")->activeQuest());

    // This task points at the warehouse just as a story task would, but its quest is a side quest.
    // Once it is registered and running, the location must still report no active quest.
    const auto side = std::make_shared<SideQuestAsset>(
        recordtest::scope(),
        recordtest::json(
            R"({"name": "s1", "task": [{"name": "t1", "type": "room", "roomID": "warehouse"}]})"),
        QuestAsset::Location{Value("side_case")});
    const auto asset = side->tasks()->getTask("t1");
    const auto task = asset->type().createActorInstance(side, asset);
    in.getInstance<ActorInjector>()->registerActor(task);
    EXPECT_FALSE(location("warehouse")->activeQuest());
}

TEST_F(GameLocationTest, OnlyTheRoomOfTheLocationsModeSpeaksForItAndOnlyItsRoomsUnlocksCount) {
    const auto docks = location("docks");
    follow(*docks);
    // The docks play words, which belongs to the pier, so the warehouse changing to shadows is not
    // their concern even though shadows is one of their modes.
    current()->getRoom("warehouse")->setGameMode(RoomGameModeType::SHADOWS);
    EXPECT_TRUE(announced.empty()) << "the warehouse is not the docks' room of its mode";
    // The pier is the room of the docks' present mode, so here the location follows the room to
    // night.
    current()->getRoom("pier")->setGameMode(RoomGameModeType::NIGHT);
    EXPECT_EQ(announced, Strings{"gameMode \"night\""});
    announced.clear();

    const auto unlock = in.getInstance<NtfPlaRoomProfileUnlock>();
    // The dome is no room of the docks, so its unlock is ignored. The pier's unlock announces the
    // enabled flag first and then the whole list of enabled modes.
    unlock->dispatch(current()->getRoom("dome"));
    EXPECT_TRUE(announced.empty());
    unlock->dispatch(current()->getRoom("pier"));
    EXPECT_EQ(announced, (Strings{"enabled true", "enabledGameModeList [\"words\",\"night\",\"shadows\"]"}));
}

namespace {

// The demo's own harbour case, opened from a fresh store; its dialogs, which the file
// includes, are left out.
struct DemoHarbourLocationTest : StoryFixture {
    void SetUp() override {
        StoryFixture::SetUp();
        // Reads the whole project text, takes its data object, turns the includes off and wraps
        // the result in a new object, because the story expects the data under that key.
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "project/harbour/_project.json");
        const Value demo = Value::fromJson(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        Value data = demo.get("data");
        data.set("include", Value(false));
        Value harbour = Value::object();
        harbour.set("data", data);
        startStory(harbour.toJson());
    }
};

}  // namespace

// The warehouse's location also holds its pair mini-game; its first mode is the warehouse's
// words, so a new player's first warehouse play is in words and every won play alternates.
TEST_F(DemoHarbourLocationTest, TheWarehouseIsFirstPlayedInWordsAndThenInPairs) {
    const auto warehouse = location("warehouse");
    ASSERT_NE(warehouse, nullptr);
    const auto room = current()->getRoom("warehouse");
    EXPECT_EQ(&warehouse->gameMode(), &RoomGameModeType::WORDS);
    EXPECT_EQ(warehouse->roomProfile(), room);
    EXPECT_EQ(&room->gameMode(), &RoomGameModeType::WORDS);
    // With two modes the pick simply alternates, so words, pair, words can be checked without
    // controlling any randomness.
    room->randomizeGameMode();
    EXPECT_EQ(&room->gameMode(), &RoomGameModeType::PAIR);
    room->randomizeGameMode();
    EXPECT_EQ(&room->gameMode(), &RoomGameModeType::WORDS);
    // MINIGAME_PAIR is a different mode from the PAIR that the warehouse room has just played, and
    // it belongs to a room of its own at the same location.
    EXPECT_EQ(warehouse->profileByGameMode(RoomGameModeType::MINIGAME_PAIR),
              current()->getRoom("warehouse_pair"));
}
