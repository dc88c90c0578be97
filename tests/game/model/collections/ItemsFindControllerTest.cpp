/*
 * Checks where the item finder sends the player when an item comes from an exchange point, from a
 * collection or from nowhere. The fixture loads one small project, opens two of its three exchange
 * points and records the outcome in two lists: the windows the finder opens and the points it asks
 * the map to show. On the map a find takes effect within the call. Elsewhere it takes two steps
 * that the test plays by hand, first the splash's callback and then the callback handed over with
 * the change to the map screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CollectionsFixture.h"
#include "game/asset/common/AssetItem.h"
#include "game/model/ItemsFindController.h"
#include "game/model/ItemsFindWindows.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/view/windows/WindowDisplayParams.h"

using namespace game;
using namespace collectionstest;

namespace {

// Two exchange points that show "tea", one of them in two loot entries, a third that is
// never active, and "sealed" shown nowhere for being locked.
const char* const FINDER_PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}],
  "item": [
    {"name": "soft", "image": "items/soft.png"}, {"name": "hard", "image": "items/hard.png"},
    {"name": "tea", "image": "items/tea.png"}, {"name": "salt", "image": "items/salt.png"},
    {"name": "sealed", "image": "items/sealed.png", "locked": true},
    {"name": "lamp", "image": "items/lamp.png"}, {"name": "bomb", "image": "items/bomb.png"},
    {"name": "shell_1", "image": "items/shell_1.png"}, {"name": "shells", "image": "items/shells.png"},
    {"name": "lens", "image": "items/lens.png"},
    {"name": "bp_lens", "type": "blueprint", "image": "items/bp_lens.png", "resultItem": {"name": "lens"}}
  ],
  "snetchen": [
    {"name": "stall_double", "interactItem": {"name": "salt"},
     "dropItem": [{"name": "tea", "weight": 10}, {"name": "salt", "weight": 10}, {"name": "tea", "weight": 5}]},
    {"name": "stall_single", "interactItem": {"name": "salt"},
     "dropItem": [{"name": "tea", "weight": 10}, {"name": "sealed", "weight": 10}, {"name": "bp_lens", "weight": 1}]},
    {"name": "stall_closed", "interactItem": {"name": "salt"}, "dropItem": [{"name": "lamp", "weight": 10}]}
  ],
  "collection": [
    {"name": "shells", "itemID": ["shell_1"], "rewardID": [{"name": "bomb", "count": 2}]}
  ]
}})";

// The finder's windows as the player would see them, the splash left down until the test
// raises it.
struct FakeFindWindows final : ItemsFindWindows {
    // Calls in the order they came, each as a short text, so comparing the whole list also catches
    // a window too many.
    std::vector<std::string> opened;
    // The callbacks are kept and not run, which lets a test look at the state while the splash is
    // still down.
    std::vector<std::function<void()>> splashes;
    void openCollections() override { opened.push_back("collections"); }
    void openNotFound(const std::string& itemId) override { opened.push_back("not found " + itemId); }
    void showSplash(std::function<void()> then) override {
        opened.push_back("splash");
        splashes.push_back(std::move(then));
    }
    // The project text has no rooms or game locations, so an empty placement is enough here.
    ScreenData pinPlacement(const GameLocation&) override { return {}; }
};

// The exchange point's record of the table "snatchen".
struct PointRow final : DataSource {
    std::string id;
    explicit PointRow(std::string name) : id(std::move(name)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::SNETCHEN; }
    // The name alone is the location within the table, so each exchange point has a record of its
    // own.
    std::vector<platform::core::Value> dataStorageLocation() const override { return {id}; }
};

// Fixture with a finder over the project above. The list of pointed ids grows by one for each
// request to show an exchange point.
struct ItemsFindControllerTest : CollectionsFixture {
    std::shared_ptr<FakeFindWindows> findWindows = std::make_shared<FakeFindWindows>();
    std::vector<std::string> pointed;

    // The project text and the mappings are in place before the base SetUp runs; the records and
    // the listener follow it.
    void SetUp() override {
        projectText = FINDER_PROJECT;
        in.map<NtfShowMeHowElementUI>().asSingleton();
        in.map<NtfRequestToDisposeShowMeHow>().asSingleton();
        in.map<NtfScrollToMapViewItemRequested>().asSingleton();
        in.map<ItemsFindWindows>().toValue(std::static_pointer_cast<ItemsFindWindows>(findWindows));
        CollectionsFixture::SetUp();
        activate("stall_double", true);
        activate("stall_single", true);
        activate("stall_closed", false);
        listening.push_back(in.getInstance<NtfShowMeHowElementUI>()->add(
            [this](const std::shared_ptr<AssetItem>& point) { pointed.push_back(*point->id()); }));
    }
    void activate(const std::string& point, bool active) {
        const auto row = std::static_pointer_cast<SnetchenTableRecord>(
            in.getInstance<DataStorage>()->getRecord(PointRow(point)));
        // A point without a record gets one first, so the flag is set on an existing row.
        if (!row->isExists()) row->createRecord();
        row->setActive(active);
    }
    std::shared_ptr<ItemsFindController> finder() { return in.getInstance<ItemsFindController>(); }
    std::shared_ptr<InventoryItemAsset> item(const std::string& id) { return items()->getItemAsset(id); }
};

}  // namespace

// The choice goes by matching loot entries and not by their weights. "tea" stands twice in
// stall_double and once in stall_single, so of 3000 finds about 2000 and 1000 are expected.
TEST_F(ItemsFindControllerTest, APointWithTwoMatchingEntriesIsChosenTwiceAsOften) {
    // A fixed seed makes the 3000 draws the same on each run.
    in.getInstance<platform::core::Random>()->seed(2024);
    for (int i = 0; i < 3000; ++i) finder()->findItem(item("tea"));
    std::map<std::string, int> times;
    for (const std::string& point : pointed) ++times[point];
    ASSERT_EQ(pointed.size(), 3000u);
    // The tolerance accepts ratios from 1.8 to 2.2. A choice by weight would give (10 + 5) / 10 =
    // 1.5 and fail, as would an even choice between the two points with 1.0.
    EXPECT_NEAR(static_cast<double>(times["stall_double"]) / times["stall_single"], 2.0, 0.2);
    EXPECT_TRUE(findWindows->opened.empty()) << "on the map the point is shown at once";
}

TEST_F(ItemsFindControllerTest, OnTheMapEveryWindowClosesBeforeThePointIsShown) {
    windows->addWindow(window("first", std::make_shared<StandartWindowDisplayParams>()));
    windows->addWindow(window("second", std::make_shared<StandartWindowDisplayParams>()));
    listening.push_back(
        in.getInstance<NtfShowMeHowElementUI>()->add([this](const std::shared_ptr<AssetItem>&) {
            // Checked inside the notification: once findItem has returned, the order of closing
            // and showing could no longer be told.
            EXPECT_TRUE(windows->windowsStack().empty());
            EXPECT_TRUE(windows->windowQueue().empty());
        }));
    finder()->findItem(item("lens"));
    // stall_single drops bp_lens, whose result is lens, and no point lists lens itself. This line
    // also proves that the notification came, without which the checks in the listener would not
    // have run.
    EXPECT_EQ(pointed, std::vector<std::string>{"stall_single"}) << "a blueprint stands for its result";
}

TEST_F(ItemsFindControllerTest, ElsewhereTheSplashComesDownAndTheMapOpensOnThePoint) {
    enter(LocationType::PLAYER_ROOM);
    // The map screen runs the change's callback once it has opened.
    ScreenQueue::Callback mapOpened;
    listening.push_back(screen->addScreen().add(
        [&mapOpened](const ScreenQueue::Item&, const ScreenData&, const ScreenQueue::Callback& callback) {
            // Kept and not called, so the test decides when the map counts as open.
            mapOpened = callback;
        }));
    finder()->findItem(item("lens"));
    EXPECT_EQ(findWindows->opened, std::vector<std::string>{"splash"});
    // Checked with ASSERT because the next steps take the first element of the list.
    ASSERT_EQ(findWindows->splashes.size(), 1u);
    EXPECT_FALSE(mapOpened) << "the location changes once the splash is down";
    findWindows->splashes.front()();
    // The splash's callback starts the location change, which is announced and then held. MAP is
    // therefore already the next screen while no point has been shown yet.
    ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
    EXPECT_EQ(screen->nextScreenType(), LocationType::MAP);
    EXPECT_TRUE(pointed.empty()) << "not before the map has opened";
    ASSERT_TRUE(mapOpened);
    mapOpened();
    EXPECT_EQ(pointed, std::vector<std::string>{"stall_single"});
}

TEST_F(ItemsFindControllerTest, CollectionsThatGiveTheItemAndItemsFoundNowhere) {
    // One item to look for, the expected answer of itemAvailableToFind, and the one window
    // findItem should open.
    struct Row {
        const char* item;
        bool available;
        const char* opened;
    };
    // The collection's own item and its reward; a locked item is not shown by any loot; an
    // item only a closed point has; an item no source has.
    const Row rows[] = {{"shells", true, "collections"},
                        {"bomb", true, "collections"},
                        {"sealed", false, "not found sealed"},
                        {"lamp", false, "not found lamp"},
                        {"shell_1", false, "not found shell_1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // The list lives as long as the fixture, so each row starts by emptying what the row
        // before it left.
        findWindows->opened.clear();
        // One open window makes it visible whether the finder closes windows or leaves them alone.
        windows->addWindow(window("open", std::make_shared<StandartWindowDisplayParams>()));
        EXPECT_EQ(finder()->itemAvailableToFind(item(row.item)), row.available);
        EXPECT_TRUE(findWindows->opened.empty()) << "asking changes nothing";
        EXPECT_EQ(windows->windowsStack().size(), 1u);
        finder()->findItem(item(row.item));
        EXPECT_EQ(findWindows->opened, std::vector<std::string>{row.opened});
        // An item that a collection gives closes the open window first: "bomb" ends with an empty
        // stack. For an item found nowhere, such as "lamp", the window stays, so the stack is not
        // empty.
        EXPECT_EQ(windows->windowsStack().empty(), row.available) << "the collections window opens alone";
        // Removes the window that a "not found" row leaves open, so the next row again counts
        // exactly one.
        windows->closeAllWindows();
    }
    // None of the five rows may lead to an exchange point or leave a guaranteed item behind.
    EXPECT_TRUE(pointed.empty());
    EXPECT_FALSE(finder()->guarantedItem());
    EXPECT_FALSE(finder()->guarantedItemPlace());
}
