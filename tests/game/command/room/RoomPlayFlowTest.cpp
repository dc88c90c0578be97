#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RoomFlowFixture.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/DefaultRoomController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomReady.h"

using namespace game;
using Lines = std::vector<std::string>;

namespace {

struct RoomPlayFlowTest : roomflowtest::RoomFlowFixture {
    // The room view's part: once it is built the room is ready.
    void roomViewReady() {
        clock.advance(static_cast<int64_t>(DefaultRoomController::FILL_DELAY_MS));
        turns();
        in.getInstance<NtfPlayRoomReady>()->dispatch(opened->info());
    }
    // A tap on the first listed item, and its flight to the list ending.
    bool findOne() {
        for (const auto& item : opened->info()->items())
            if (item->inStack()) {
                in.getInstance<NtfPlayRoomItemClicked>()->dispatch(item);
                in.getInstance<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
                return true;
            }
        return false;
    }
};

}  // namespace

// The pier, played from its enter window to its close on the demo's data: the entry's
// energy goes inside "room_open", every listed item is found, the result window pays the
// level's currency and experience inside "room_complete" and stores the play's ten skill
// points, and its OK button sends the room back to the map, where the play has ended.
TEST_F(RoomPlayFlowTest, ThePierIsPlayedFromItsEnterWindowToItsClose) {
    const auto pier = registered(harbourRoom("pier"));
    const auto health = in.getInstance<UserHealth>();
    const auto soft = in.getInstance<UserSoftCurrencyValue>();
    const auto experience = in.getInstance<UserExpirience>();
    const int32_t energy = health->health();
    const int32_t coins = soft->softCurrencyValue();
    const int32_t exp = experience->experience();
    const auto screen = in.getInstance<CurrentScreen>();
    std::vector<std::string> locations;
    platform::mvc::ScopedConnection changes = screen->addScreen().add(
        [&](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
            locations.push_back(item->type().name());
        });

    enterLocation(LocationType::MAP);
    locations.clear();
    in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(pier);
    const auto enter = shown<EnterHogWindowView>();
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->energyCost()->text(), "6");
    click(enter->startButton());
    ASSERT_TRUE(until([&] { return in.hasMapping<RoomController>(); })) << "the pier opens";
    EXPECT_EQ(health->health(), energy - 6);
    EXPECT_TRUE(in.hasMapping<PlayRoomInfoCollection>());
    EXPECT_EQ(locations, Lines{"play_room"});
    roomViewReady();
    ASSERT_TRUE(in.hasMapping<PlayRoomScore>());
    EXPECT_FALSE(in.getInstance<PlayRoomScore>()->paused()) << "the clock runs once the room is ready";

    int finds = 0;
    while (!window<RoomCompleteWindowView>() && finds < 20 && findOne()) ++finds;
    EXPECT_EQ(finds, 4) << "the pier's first level lists four items";
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->roomCompleteParams()->success());
    EXPECT_EQ(record(*pier)->skill_points(), 10);
    EXPECT_EQ(soft->softCurrencyValue(), coins + 90);
    EXPECT_EQ(experience->experience(), exp + 15);
    const Lines logged = cases();
    ASSERT_EQ(logged.size(), 2u) << ::testing::PrintToString(logged);
    EXPECT_EQ(logged[0].rfind("room_open: ", 0), 0u) << logged[0];
    EXPECT_NE(logged[0].find("health=" + std::to_string(energy - 6)), std::string::npos) << logged[0];
    EXPECT_EQ(logged[1].rfind("room_complete: ", 0), 0u) << logged[1];
    EXPECT_NE(logged[1].find("skill_points=10"), std::string::npos) << logged[1];

    takeHeard();
    click(result->okButton());
    EXPECT_EQ(takeHeard(), (Lines{"clear", "close room"}));
    EXPECT_FALSE(in.hasMapping<RoomController>());
    EXPECT_FALSE(in.hasMapping<PlayRoomScore>());
    EXPECT_FALSE(in.hasMapping<PlayRoomInfoCollection>());
    EXPECT_EQ(locations, (Lines{"play_room", "map"}));
}

// With a "fewer items" buff the pier lists one item less, and the result counts every one
// of them found: the total is the level's count less the buff's power.
TEST_F(RoomPlayFlowTest, WithFewerItemsToFindTheResultCountsThemAllFound) {
    const auto pier = registered(harbourRoom("pier"));
    const auto buffs = in.getInstance<Buffs>();
    buffs->addNewBuff("fewer_items");
    ASSERT_EQ(buffs->getPower(BuffTypes::HOG_ITEMS_DECREASE), 1);
    enterLocation(LocationType::MAP);
    in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(pier);
    const auto enter = shown<EnterHogWindowView>();
    ASSERT_TRUE(enter);
    click(enter->startButton());
    ASSERT_TRUE(until([&] { return in.hasMapping<RoomController>(); })) << "the pier opens";
    roomViewReady();
    int finds = 0;
    while (!window<RoomCompleteWindowView>() && finds < 20 && findOne()) ++finds;
    EXPECT_EQ(finds, 3);
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->roomCompleteParams()->success());
    frames(3);
    auto* found = result->panelText(true, "found_txt");
    ASSERT_TRUE(found);
    const std::string text = found->text();
    EXPECT_EQ(text.substr(text.size() - std::min<size_t>(text.size(), 6)), " 3 / 3") << text;
}
