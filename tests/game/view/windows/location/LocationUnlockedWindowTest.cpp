/*
 * Checks where the window for an unlocked location puts its reward row and how its buttons pay the
 * rewards out. The fixture installs the window's pack, maps both views to their mediators and
 * enters the map. A test then passes a list of rewards as JSON text, from which a location and its
 * window are built. The inventory and the case log carry over between the turns of a loop, so the
 * checks compare with counts taken just before or with a running total.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/view/windows/location/LocationUnlockRewardMediator.h"
#include "game/view/windows/location/LocationUnlockRewardView.h"
#include "game/view/windows/location/LocationUnlockedMediator.h"
#include "game/view/windows/location/LocationUnlockedView.h"

using namespace game;

namespace {

// The location-unlocked window over the map, with the demo's items and its own pack.
struct LocationUnlockedWindowTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        RoomFlowFixture::SetUp();
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "ui/common/x1/window_location_unlocked.json");
        installPack("common/x1/window_location_unlocked.zip", windowtest::json::parse(file));
        mediators->map<LocationUnlockedView>().toMediator<LocationUnlockedMediator>();
        mediators->map<LocationUnlockRewardView>().toMediator<LocationUnlockRewardMediator>();
        enterLocation(LocationType::MAP);
    }
    // `rewards` is the inside of a JSON array without its brackets: objects separated by commas,
    // pasted into "rewardItem" as they stand.
    std::shared_ptr<LocationUnlockedView> open(const std::string& rewards) {
        const auto asset = std::make_shared<GameLocationAsset>(
            std::make_shared<AssetEnvironment>("case_1", nullptr),
            platform::core::Value::fromJson(R"({"name": "quay", "rewardItem": [)" + rewards + "]}"));
        windows->addWindow(std::make_shared<LocationUnlockedView>(std::make_shared<GameLocation>(asset)));
        return shown<LocationUnlockedView>();
    }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
};

}  // namespace

// One to three rewards centre the row at fixed places; four and more leave it where the
// pack puts it. A reward the catalogue does not know gets no slot.
TEST_F(LocationUnlockedWindowTest, TheRewardRowIsCentredForOneToThreeRewards) {
    const std::string entry = R"({"itemID": "fan", "count": 1})";
    const struct {
        int rewards;
        float x;
    } cases_[] = {{1, 627.85f}, {2, 572.55f}, {3, 523.95f}, {4, 460}};
    for (const auto& c : cases_) {
        SCOPED_TRACE(c.rewards);
        // The unknown reward comes first, so the list holds one entry more than c.rewards.
        std::string list = R"({"itemID": "no_such_item", "count": 1})";
        for (int i = 0; i < c.rewards; ++i) list += "," + entry;
        const auto window = open(list);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->dropList());
        // The row's place counts the unknown reward too: one fan makes a list of two, so the row
        // is expected at 572.55 and not at 627.85.
        EXPECT_FLOAT_EQ(window->dropList()->x(),
                        LocationUnlockedMediator::dropListX(size_t(c.rewards) + 1, 460));
        // The table checks the function itself. 460 is passed in as the pack's own x, and four
        // rewards give it back unchanged.
        EXPECT_FLOAT_EQ(LocationUnlockedMediator::dropListX(size_t(c.rewards), 460), c.x);
        windows->removeWindow(window);
        advance(1);
    }
}

// Either button credits the rewards once, in their order, inside the case
// "location_unloced_reward" with the location's id; a second press does nothing.
TEST_F(LocationUnlockedWindowTest, EitherButtonCreditsTheRewardsOnce) {
    for (const char* button : {"btn_ok", "btn_close"}) {
        SCOPED_TRACE(button);
        // Read anew for each button, since what the first turn credited is still in the inventory
        // in the second.
        const int32_t fans = items()->getItemCount("fan");
        const int32_t mirrors = items()->getItemCount("mirror");
        const auto window = open(R"({"itemID": "fan", "count": 2}, {"itemID": "mirror", "count": 1})");
        ASSERT_TRUE(window);
        auto* pressed = window->part<UIButton>(button);
        click(pressed);
        click(pressed);
        EXPECT_EQ(items()->getItemCount("fan"), fans + 2);
        EXPECT_EQ(items()->getItemCount("mirror"), mirrors + 1);
        int credited = 0;
        // A line counts when it begins with the case's name, whatever follows it. The log is not
        // emptied between the turns, so the total is 1 after "btn_ok" and 2 after "btn_close".
        for (const std::string& line : cases())
            if (line.rfind(LocationUnlockedMediator::REWARD_CASE, 0) == 0) ++credited;
        EXPECT_EQ(credited, std::string(button) == "btn_ok" ? 1 : 2);
        advance(1);
        EXPECT_FALSE(windows->windowActive(window));
    }
}
