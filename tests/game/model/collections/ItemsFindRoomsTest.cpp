/*
 * Checks how the item finder picks among rooms, exchange points and trade places, and what it then
 * asks of the map. The fixture starts a story of two cases, brings its map to the ready state and
 * writes the requests to the map into one list of short texts, so that their order can be compared
 * too. Tests open the locations they need, each with a pin named after it, and then call the
 * finder. A room chosen for an item leaves a promise of item and place, which the tests read as
 * one string and clear between repeated draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../cases/StoryFixture.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/ItemsFindController.h"
#include "game/model/ItemsFindWindows.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/model/research/Researches.h"
#include "game/model/room/AnomalyStack.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"

using namespace game;
using storytest::Strings;

namespace {

// The story's common data with an exchange point that shows "rope", and the anomaly
// "flip", whose drops hold the locked "pier_key".
const char* const FINDER_COMMON = R"({"data": {
  "town": [{"name": "first_town"}],
  "case": [{"name": "case_1", "src": "harbour"}, {"name": "case_2", "src": "observatory"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "rope", "image": "items/rope.png"}, {"name": "gear", "image": "items/gear.png"},
    {"name": "salt", "image": "items/salt.png"}, {"name": "lens", "image": "items/lens.png"},
    {"name": "pier_key", "image": "items/pier_key.png", "locked": true}
  ],
  "anomaly": [{"name": "flip", "type": "flip", "dropItem": [{"name": "pier_key", "weight": 1}, {"name": "ghost"}]}],
  "snetchen": [{"name": "stall", "interactItem": {"name": "salt"}, "dropItem": [{"name": "rope", "weight": 10}]}]
}})";

// The harbour's rooms: the pier drops "rope" and the locked key; the vault asks for keys,
// the bench stands in a workshop and the annex in a laboratory; the gate drops only the
// "gear" that opens it; the cellar drops nothing of its own; the tavern is a character's
// place over the cellar's room.
const char* const FINDER_HARBOUR = R"({"data": {
  "room": [
    {"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
      "dropItem": [{"name": "rope", "chance": 30}, {"name": "pier_key", "chance": 10}]}]},
    {"name": "vault", "roomSkillLevel": [{"name": "1", "enterCost": 6, "keysCount": 2,
      "gameMode": [{"name": "words"}], "dropItem": [{"name": "rope", "chance": 30}]}]},
    {"name": "bench", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
      "dropItem": [{"name": "rope", "chance": 30}]}]},
    {"name": "gate", "key": "gear", "roomSkillLevel": [{"name": "1", "enterCost": 6,
      "gameMode": [{"name": "words"}], "dropItem": [{"name": "gear", "chance": 5}]}]},
    {"name": "cellar", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}
  ],
  "gameLocation": [
    {"name": "pier", "roomProfile": ["pier"]}, {"name": "vault", "roomProfile": ["vault"]},
    {"name": "craft_bench", "roomProfile": ["bench"]}, {"name": "lab_annex", "roomProfile": ["pier"]},
    {"name": "gate", "roomProfile": ["gate"]}, {"name": "cellar", "roomProfile": ["cellar"]},
    {"name": "tavern", "roomProfile": ["cellar"], "character": "vera"}
  ],
  "quest": [{"name": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"}]}]
}})";

// The observatory's dome drops "rope" too.
const char* const FINDER_OBSERVATORY = R"({"data": {
  "room": [{"name": "dome", "roomSkillLevel": [{"name": "1", "enterCost": 5, "gameMode": [{"name": "words"}],
    "dropItem": [{"name": "rope", "chance": 30}]}]}],
  "gameLocation": [{"name": "dome", "roomProfile": ["dome"]}],
  "quest": [{"name": "2.1", "task": [{"name": "t1", "type": "room", "roomID": "dome"}]}]
}})";

// The finder's windows as the player would see them; the splash stays down until the
// test raises it, and a pin placement is the location's name.
struct FakeFindWindows final : ItemsFindWindows {
    Strings opened;
    // Held until the test runs them, so the state before the location change can be checked.
    std::vector<std::function<void()>> splashes;
    void openCollections() override { opened.push_back("collections"); }
    void openNotFound(const std::string& itemId) override { opened.push_back("not found " + itemId); }
    void showSplash(std::function<void()> then) override {
        opened.push_back("splash");
        splashes.push_back(std::move(then));
    }
    ScreenData pinPlacement(const GameLocation& location) override {
        // Carries the location's name as text, so a test can tell from the screen data which pin
        // the map was asked to open over.
        return ScreenData(platform::core::Value("pin over " + location.locationName()));
    }
};

// The blueprints of each place, as the test gives them.
struct PlaceResearches final : Researches {
    // Keyed by location name. A test fills it before it asks the finder for anything.
    std::map<std::string, std::vector<std::shared_ptr<CraftBlueprintItemAsset>>> places;
    void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>&) override {}
    bool removeCraft(const std::shared_ptr<CraftItem>&) override { return false; }
    std::vector<double> remainingTimes(const std::string&) const override { return {}; }
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string& location) const override {
        // A place that was given no blueprints answers with an empty list, so the finder may ask
        // about any location.
        const auto found = places.find(location);
        return found == places.end() ? std::vector<std::shared_ptr<CraftBlueprintItemAsset>>{}
                                     : found->second;
    }
    std::vector<std::shared_ptr<CraftItem>> getActiveResearchesForLab(const std::string&) const override {
        return {};
    }
};

// Leads to the row of the single exchange point, "stall", in the exchange point table.
struct StallRow final : DataSource {
    const DataTableType& dataStorageTable() const override { return DataTableType::SNETCHEN; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"stall"}; }
};

// Fixture with a running story, a ready map and one active exchange point. It starts with no
// location opened by the tests.
struct ItemsFindRoomsTest : storytest::StoryFixture {
    std::shared_ptr<FakeFindWindows> findWindows = std::make_shared<FakeFindWindows>();
    // What the map was asked: "hide pointer", "scroll <pin name>", "point <exchange point>".
    Strings map;

    // The order matters: the project text and the mappings must be set before startStory uses
    // them, and the map must be ready before the listeners are added, so that the list holds only
    // what came after the start.
    void SetUp() override {
        StoryFixture::SetUp();
        project = FINDER_COMMON;
        in.map<NtfShowMeHowElementUI>().asSingleton();
        in.map<NtfRequestToDisposeShowMeHow>().asSingleton();
        in.map<NtfScrollToMapViewItemRequested>().asSingleton();
        in.map<ItemsFindWindows>().toValue(std::static_pointer_cast<ItemsFindWindows>(findWindows));
        startStory(FINDER_HARBOUR, FINDER_OBSERVATORY);
        // The opened case shows the map: its view is ready.
        ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
        // Letting the held change go on and then reporting the screen as ready completes the move
        // to the map. The test that leaves the map repeats the same pair of calls on its way back.
        lastAnnounced->suspender()->release();
        screen->dispatchScreenReady();
        listening.push_back(
            in.getInstance<NtfRequestToDisposeShowMeHow>()->add([this] { map.push_back("hide pointer"); }));
        listening.push_back(in.getInstance<NtfScrollToMapViewItemRequested>()->add(
            [this](const std::shared_ptr<platform::display::DisplayObject>& pin) {
                // The pin's name is the location name that open() gave it.
                map.push_back("scroll " + pin->name());
            }));
        listening.push_back(in.getInstance<NtfShowMeHowElementUI>()->add(
            [this](const std::shared_ptr<AssetItem>& point) { map.push_back("point " + *point->id()); }));
        const auto stall = std::static_pointer_cast<SnetchenTableRecord>(
            in.getInstance<DataStorage>()->getRecord(StallRow()));
        // The row is created first, because the active flag belongs to an existing record.
        stall->createRecord();
        stall->setActive(true);
    }

    std::shared_ptr<ItemsFindController> finder() { return in.getInstance<ItemsFindController>(); }
    std::shared_ptr<InventoryItemAsset> item(const std::string& id) { return items()->getItemAsset(id); }
    // Opens the locations named, of whichever case holds them, each with its pin on the map.
    void open(const Strings& names) {
        // Goes through the locations of both cases, so "pier" and "dome" can be opened in one
        // call. It only adds: locations opened earlier stay open, and a name that no location has
        // is passed over without an error.
        for (const auto& profile : cases()->casesProfiles())
            for (const auto& location : profile->locations())
                for (const std::string& name : names)
                    if (location->locationName() == name) {
                        location->activate(true);
                        auto pin = std::make_shared<platform::display::Sprite>();
                        pin->setName(name);
                        // The finder scrolls to this clip, so a location opened without it would
                        // have no pin to name in the list.
                        location->setPlaceClip(pin);
                    }
    }
    // The current promise as text, "rope in pier" for example. A missing half becomes "-", so "-
    // in -" means that nothing is promised.
    std::string promise() {
        return finder()->guarantedItem().value_or("-") + " in " +
               finder()->guarantedItemPlace().value_or("-");
    }
};

}  // namespace

// Rooms that can be entered win over the exchange point, whichever case they belong to. The
// exchange point is used only when no such room is left.
TEST_F(ItemsFindRoomsTest, AnOpenRoomOfAnyCaseComesBeforeTheExchangePointAndOnlyRoomsAPlayerCanEnterCount) {
    struct Row {
        Strings opened;
        std::set<std::string> chosen;
    };
    // "rope" drops in the rooms behind all five names. The vault asks for two keys, and the bench
    // and the annex are no rooms to play, so the second row leaves no choice and the third leaves
    // only the pier.
    const std::vector<Row> rows = {
        {{"pier", "dome"}, {"pier", "dome"}},
        {{"vault", "craft_bench", "lab_annex"}, {}},
        {{"pier", "vault", "craft_bench", "lab_annex"}, {"pier"}},
    };
    // The choice among rooms is random; the fixed seed makes the sets gathered below repeatable.
    in.getInstance<platform::core::Random>()->seed(7);
    for (const Row& row : rows) {
        // open() never closes anything, so the locations of the row before have to be shut here.
        for (const auto& profile : cases()->casesProfiles())
            for (const auto& location : profile->locations()) location->activate(false);
        open(row.opened);
        map.clear();
        std::set<std::string> chosen;
        // Forty finds give each eligible room the chance to come up. The set then shows which
        // rooms can be chosen, not how often.
        for (int i = 0; i < 40; ++i) {
            finder()->findItem(item("rope"));
            // A place is promised only when a room was chosen. A find that ends at the exchange
            // point adds nothing to the set.
            if (finder()->guarantedItemPlace()) chosen.insert(*finder()->guarantedItemPlace());
            // Without this, a promise from one draw could be counted again in the next.
            finder()->clearGuarantedItem();
        }
        EXPECT_EQ(chosen, row.chosen) << row.opened.front();
        EXPECT_EQ(finder()->itemAvailableToFind(item("rope")), true) << "the exchange point still has it";
        if (row.chosen.empty()) {
            // The exchange point is the very first entry, so no request to hide the pointer came
            // before it.
            EXPECT_EQ(map.front(), "point stall") << "no room: the exchange point is next";
        } else {
            // Counted over all forty finds: a single one that went to the exchange point would
            // fail the row.
            EXPECT_EQ(std::count(map.begin(), map.end(), "point stall"), 0) << row.opened.front();
        }
    }
    EXPECT_TRUE(findWindows->opened.empty()) << "on the map nothing opens";
}

// A locked item does not count as a room's own drop, but it does count as the drop of an anomaly
// on the room.
TEST_F(ItemsFindRoomsTest, ALockedItemIsFoundOnlyThroughTheAnomalyTheRoomCarries) {
    open({"pier", "cellar"});
    // The pier lists pier_key with a chance of 10, yet the item is locked. The cellar is open too,
    // but has no drops so far.
    EXPECT_FALSE(finder()->itemAvailableToFind(item("pier_key"))) << "the pier shows no locked drop";
    const auto cellar = caseNamed("case_1")->getRoom("cellar");
    ASSERT_NE(cellar, nullptr);
    // Only the cellar changes here. The drops of "flip" include pier_key, so the same question now
    // gets the opposite answer.
    cellar->setGameAnomaly(&AnomalyStack::FLIP);
    EXPECT_TRUE(finder()->itemAvailableToFind(item("pier_key")));
    EXPECT_EQ(promise(), "- in -") << "asking changes nothing";
    finder()->findItem(item("pier_key"));
    EXPECT_EQ(promise(), "pier_key in cellar");
    // The old pointer is hidden before the map scrolls, and nothing else is asked of the map.
    EXPECT_EQ(map, (Strings{"hide pointer", "scroll cellar"}));
}

// The gate needs "gear" as its key and drops nothing but "gear", so a player without one could not
// get it there. The room is left out even though it is open and its drop matches.
TEST_F(ItemsFindRoomsTest, AnItemThatOnlyOpensTheRoomsDroppingItLeavesTheRoomsOut) {
    open({"gate"});
    EXPECT_FALSE(finder()->itemAvailableToFind(item("gear")));
    finder()->findItem(item("gear"));
    // The test is on the map, so the window opens with no splash before it.
    EXPECT_EQ(findWindows->opened, Strings{"not found gear"});
    EXPECT_EQ(promise(), "- in -");
    // Not even the request to hide the pointer is sent when the search fails.
    EXPECT_TRUE(map.empty());
}

// The same find made twice, first on the map and then from the player's room. Both end with the
// same two requests to the map, but the second must wait for the splash and for the map to load.
TEST_F(ItemsFindRoomsTest, OnTheMapTheWindowsCloseElsewhereTheMapOpensOverThePinAndThenScrollsToIt) {
    open({"pier"});
    windows->addWindow(window("first", std::make_shared<StandartWindowDisplayParams>()));
    windows->addWindow(window("second", std::make_shared<StandartWindowDisplayParams>()));
    // A second listener beside the fixture's own. It looks at the windows at the moment of the
    // scroll, which shows that they were closed before it and not after.
    listening.push_back(in.getInstance<NtfScrollToMapViewItemRequested>()->add(
        [this](const std::shared_ptr<platform::display::DisplayObject>&) {
            EXPECT_TRUE(windows->windowsStack().empty());
            EXPECT_TRUE(windows->windowQueue().empty());
        }));
    finder()->findItem(item("rope"));
    EXPECT_EQ(map, (Strings{"hide pointer", "scroll pier"}));
    EXPECT_EQ(promise(), "rope in pier");

    // Emptied so that the later checks see only what the second find asks for.
    map.clear();
    enter(LocationType::PLAYER_ROOM);
    std::string placement;
    listening.push_back(screen->addScreen().add(
        [&placement](const ScreenQueue::Item&, const ScreenData& clip, const ScreenQueue::Callback&) {
            // The text comes from pinPlacement of the fake windows and arrives as the data of the
            // new screen.
            placement = clip.value().toText();
        }));
    finder()->findItem(item("rope"));
    ASSERT_EQ(findWindows->opened, Strings{"splash"});
    // No location change may be waiting in the queue yet.
    EXPECT_FALSE(screen->queue().canNext()) << "the location changes once the splash is down";
    // Stands for the end of the splash: the finder now asks for the map, with the placement as its
    // screen data.
    findWindows->splashes.front()();
    ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
    EXPECT_EQ(screen->nextScreenType(), LocationType::MAP);
    EXPECT_EQ(placement, "pin over pier");
    // The change is announced but still held, so there is no map to scroll.
    EXPECT_TRUE(map.empty()) << "not before the map has loaded";
    lastAnnounced->suspender()->release();
    screen->dispatchScreenReady();
    // Once the held change is released and the screen reports ready, the requests arrive in the
    // same order as in the first half.
    EXPECT_EQ(map, (Strings{"hide pointer", "scroll pier"}));
}

// A puzzle's missing pieces are looked for among the current case's locations (the list
// every opened case's locations answer): one that is open, no character's place and whose
// room needs no keys is chosen, and on the map the puzzle's item is promised there and the
// map scrolls to its pin; elsewhere nothing is promised or asked of the map.
TEST_F(ItemsFindRoomsTest, APuzzlesPiecesArePromisedInAnOpenKeylessRoom) {
    // Two of the four must drop out: the vault asks for keys, and the tavern is the place of the
    // character "vera". The pier and the dome belong to different cases, and both remain.
    open({"pier", "vault", "tavern", "dome"});
    in.getInstance<platform::core::Random>()->seed(3);
    std::set<std::string> promised;
    std::set<std::string> scrolled;
    for (int i = 0; i < 40; ++i) {
        map.clear();
        finder()->findPuzzlePieces("jigsaw");
        promised.insert(promise());
        // Checked with ASSERT before the first and last entries are read: one request to hide the
        // pointer and one to scroll.
        ASSERT_EQ(map.size(), 2u);
        EXPECT_EQ(map.front(), "hide pointer");
        scrolled.insert(map.back());
        // Each round must show the promise of its own draw. The last call also leaves nothing
        // promised for the check made away from the map.
        finder()->clearGuarantedItem();
    }
    // The promised item's id is the puzzle's name with "_item" added: "jigsaw" becomes
    // "jigsaw_item". Both rooms must have come up within the forty draws.
    EXPECT_EQ(promised, (std::set<std::string>{"jigsaw_item in pier", "jigsaw_item in dome"}));
    EXPECT_EQ(scrolled, (std::set<std::string>{"scroll pier", "scroll dome"}));

    map.clear();
    enter(LocationType::PLAYER_ROOM);
    finder()->findPuzzlePieces("jigsaw");
    EXPECT_EQ(promise(), "- in -");
    EXPECT_TRUE(map.empty());
    // Unlike an item find, a puzzle find away from the map does not even show the splash.
    EXPECT_TRUE(findWindows->opened.empty());
}

// An item no room or exchange point gives is found at an open trade place one of whose
// blueprints yields it; a laboratory proper, or a closed trade place, does not count. On
// the map the finder scrolls to the trade place's pin and promises nothing.
TEST_F(ItemsFindRoomsTest, AnOpenTradePlaceWhoseBlueprintYieldsTheItemIsFound) {
    const auto researches = std::make_shared<PlaceResearches>();
    // Built from its own JSON, because the story's item list holds no blueprint. Its result, lens,
    // is dropped by no room and no exchange point.
    const auto blueprint = std::make_shared<CraftBlueprintItemAsset>(
        std::make_shared<AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(
            R"({"name": "bp_lens", "type": "blueprint", "resultItem": {"name": "lens", "count": 1}})"));
    // Both places get the same blueprint, so a different answer can only come from the kind of
    // place and from whether it is open.
    researches->places["craft_bench"] = {blueprint};
    researches->places["lab_annex"] = {blueprint};
    // An existing mapping is taken out before the new one is made. The finder is first asked for
    // after this, so it meets the blueprints given here.
    if (in.hasMapping<Researches>()) in.unmap<Researches>();
    in.map<Researches>().toValue(std::static_pointer_cast<Researches>(researches));
    open({"lab_annex"});
    // This one answer covers both exclusions: the annex is open but is a laboratory, and the bench
    // holds the blueprint but is still closed.
    EXPECT_FALSE(finder()->itemAvailableToFind(item("lens")));
    // The annex stays open, so the bench is the only thing that changes the answer.
    open({"craft_bench"});
    EXPECT_TRUE(finder()->itemAvailableToFind(item("lens")));
    finder()->findItem(item("lens"));
    EXPECT_EQ(map, (Strings{"hide pointer", "scroll craft_bench"}));
    // A trade place is only shown. The item still has to be made there, so no promise is stored.
    EXPECT_EQ(promise(), "- in -");
    EXPECT_TRUE(findWindows->opened.empty());
}
