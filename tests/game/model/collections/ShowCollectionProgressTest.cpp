/*
 * Checks when the pop-up about a newly found collection item appears. Items are added in different
 * places and with windows open, and popUps() then lists what is on the stage as the collection
 * followed by the item. On the map a pop-up waits only for open windows; elsewhere the location
 * decides whether it is kept for the map or never shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionsFixture.h"
#include "game/view/windows/WindowDisplayParams.h"

using namespace game;
using namespace collectionstest;

namespace {

struct ShowCollectionProgressTest : CollectionsFixture {};

}  // namespace

TEST_F(ShowCollectionProgressTest, OnTheMapThePopUpWaitsForTheLastWindowToGo) {
    items()->addItem("coin_1", 1);
    EXPECT_EQ(popUps(), std::vector<std::string>{"coins coin_1"});
    // Takes the first pop-up off the stage, so the checks below see only the second item's.
    displayList->stage().removeChildren();

    const auto first = window("first", std::make_shared<StandartWindowDisplayParams>());
    const auto second = window("second", std::make_shared<StandartWindowDisplayParams>(true));
    windows->addWindow(first);
    windows->addWindow(second);
    items()->addItem("relic_1", 1);
    EXPECT_TRUE(popUps().empty());
    windows->removeWindow(second);
    EXPECT_TRUE(popUps().empty()) << "a window is still open";
    windows->removeWindow(first);
    EXPECT_EQ(popUps(), std::vector<std::string>{"relics relic_1"});
    // The wait is over: later removals add nothing.
    windows->addWindow(first);
    // The window goes a second time, and the count must stay at the one pop-up already shown.
    windows->removeWindow(first);
    EXPECT_EQ(popUps().size(), 1u);
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_TRUE(windows->windowQueue().empty()) << "the pop-up never enters the windows list";
}

TEST_F(ShowCollectionProgressTest, FindsElsewhereWaitForTheMapOrGetNoPopUp) {
    struct Row {
        const LocationType* location;
        bool shown;
    };
    // True marks locations whose finds are shown on the return to the map, false those whose finds
    // get no pop-up.
    const std::vector<Row> rows{{&LocationType::PLAY_ROOM, true},  {&LocationType::MINIGAME, true},
                                {&LocationType::LABORATORY, true}, {&LocationType::PLAYER_ROOM, false},
                                {&LocationType::INTERVIEW, false}, {&LocationType::FRIEND_MAP, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.location->name());
        // Pop-ups of the row before would otherwise be counted here.
        displayList->stage().removeChildren();
        enter(*row.location);
        items()->addItem("coin_1", 1);
        items()->addItem("relic_1", 1);
        EXPECT_TRUE(popUps().empty());
        enter(LocationType::MAP);
        // coin_1 is added first and relic_1 second, yet relic_1 leads the list.
        if (row.shown)
            EXPECT_EQ(popUps(), (std::vector<std::string>{"relics relic_1", "coins coin_1"}))
                << "released together, the last registered first";
        else
            EXPECT_TRUE(popUps().empty());
    }
}
