#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/RewardedVideoPlacement.h"

using namespace game;
using Lines = std::vector<std::string>;

namespace {

struct RoomWindowsTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        RoomFlowFixture::SetUp();
        hearMinigames();
        listening.push_back(in.getInstance<NtfStartRoomCompleteCommand>()->add([this](const auto& params) {
            heard.push_back(params->success() ? "complete won" : "complete lost");
        }));
        listening.push_back(in.getInstance<NtfOverTimeWindow>()->add(
            [this](int choice) { heard.push_back("over time " + std::to_string(choice)); }));
        listening.push_back(
            in.getInstance<NtfPlayRoomScoreResumed>()->add([this] { heard.push_back("resume"); }));
        listening.push_back(
            in.getInstance<NtfPlayRoomFreezeTime>()->add([this] { heard.push_back("freeze"); }));
        listening.push_back(
            in.getInstance<NtfPlayRoomUnFreezeTime>()->add([this] { heard.push_back("unfreeze"); }));
        listening.push_back(in.getInstance<NtfPlayRoomAnomalyAnimate>()->add(
            [this](bool on) { heard.push_back(on ? "animate" : "still"); }));
    }
    // What the mini-game opening would be given.
    void hearMinigames() {
        minigames = in.getInstance<NtfMinigameOpen>()->add(
            [this](const auto& room) { heard.push_back("minigame " + room->roomName()); });
    }
    platform::mvc::ScopedConnection minigames;
    // The enter window opens over the map (and over a room being played) only.
    std::shared_ptr<EnterHogWindowView> enter(const std::shared_ptr<PlayRoomProfile>& profile) {
        const auto& at = in.getInstance<CurrentScreen>()->locationType();
        if (&at != &LocationType::MAP && &at != &LocationType::PLAY_ROOM) enterLocation(LocationType::MAP);
        in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(profile);
        return shown<EnterHogWindowView>();
    }
    bool gone(const std::shared_ptr<IWindow>& window) {
        advance(1);
        return !windows->windowActive(window);
    }
    std::shared_ptr<UserHealth> health() { return in.getInstance<UserHealth>(); }
};

}  // namespace

// The enter window shows the entry's energy and starts the room when the player has it:
// short of it the window stays and nothing opens; a mini-game room goes to the mini-game
// opening. Closing it drops the room's power-up registry.
TEST_F(RoomWindowsTest, TheEnterWindowStartsTheRoomOnlyWithItsEnergy) {
    const auto pier = registered(harbourRoom("pier"));
    auto window = enter(pier);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->energyCost()->text(), "6");
    EXPECT_FALSE(window->energyBonus()->visible()) << "no discount";
    EXPECT_FALSE(window->keysCount()->visible()) << "the pier asks for no keys";
    health()->setHealth(5);
    click(window->startButton());
    EXPECT_TRUE(windows->windowActive(window));
    EXPECT_TRUE(takeHeard().empty());
    // Short of energy: the food shop, taken off again here.
    const auto shop = windows->getWindowByClass<FoodShopWindowView>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->requiredHealth(), 6);
    windows->removeWindow(shop);
    health()->setHealth(6);
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"open pier"});
    EXPECT_TRUE(gone(window));
    ASSERT_TRUE(until([&] { return in.hasMapping<RoomController>(); })) << "the pier opens";
    takeHeard();

    health()->setHealth(20);
    const auto pair = registered(harbourRoom("warehouse_pair"));
    pair->setGameMode(RoomGameModeType::MINIGAME_PAIR);
    // Nothing in this build opens mini-games yet: the start says so and the window stays.
    minigames.reset();
    window = enter(pair);
    click(window->startButton());
    EXPECT_TRUE(windows->windowActive(window));
    EXPECT_TRUE(takeHeard().empty());
    hearMinigames();
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"minigame warehouse_pair"});
    EXPECT_TRUE(gone(window));

    if (!in.hasMapping<PowerUPs>()) in.map<PowerUPs>().toValue(std::make_shared<PowerUPs>());
    window = enter(pier);
    click(window->closeButton());
    EXPECT_FALSE(in.hasMapping<PowerUPs>());
    EXPECT_TRUE(gone(window));
    EXPECT_TRUE(takeHeard().empty());
}

// A room whose level asks for keys opens only when the player owns them, and uses them up;
// short of keys, the start offers to find the key (without the shop) over the enter window.
TEST_F(RoomWindowsTest, AKeyRoomUsesUpItsKeysToOpen) {
    const auto vault = room(R"({"name": "vault", "key": "pier_key", "roomSkillLevel": [
        {"name": "1", "enterCost": 2, "keysCount": 1, "easyCount": 1}]})");
    const auto window = enter(vault);
    EXPECT_EQ(window->keysCount()->text(), "1");
    click(window->startButton());
    EXPECT_TRUE(takeHeard().empty());
    std::shared_ptr<FindItemWindowView> finder;
    for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
        for (const auto& each : *list)
            if (const auto found = std::dynamic_pointer_cast<FindItemWindowView>(each)) finder = found;
    ASSERT_TRUE(finder) << "the key's find window";
    EXPECT_EQ(finder->asset()->id().value_or(""), "pier_key");
    EXPECT_TRUE(finder->withoutShop());
    EXPECT_EQ(finder->type(), "");
    EXPECT_FALSE(gone(window)) << "the enter window stays";
    windows->removeWindow(finder);
    in.getInstance<ItemsController>()->addItem("pier_key", 1, true);
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"open vault"});
    EXPECT_EQ(in.getInstance<ItemsController>()->getItemCount("pier_key"), 0);
}

// A lost play's result: the completion is run, no drops, points or pickups, and the
// continue button clears the room and closes it.
TEST_F(RoomWindowsTest, ALostPlaysResultOnlyReportsAndClosesTheRoom) {
    const auto pier = registered(harbourRoom("pier"));
    windows->addWindow(std::make_shared<RoomCompleteWindowView>(
        std::make_shared<PlayRoomCompleteParams>(pier, false, 0, 1000)));
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_EQ(takeHeard(), Lines{"complete lost"});
    EXPECT_EQ(record(*pier)->skill_points(), 0);
    EXPECT_FALSE(result->okButton()->visible());
    ASSERT_EQ(cases().size(), 1u);
    EXPECT_EQ(cases()[0].rfind("room_fail:", 0), 0u) << cases()[0];
    click(result->continueButton());
    EXPECT_EQ(takeHeard(), (Lines{"clear", "close room"}));
}

// Points that lift a room from its second level to its third: the rewards are the
// second level's, OK does not close the room, and the level-up window that waits behind
// the result does, from its own button.
TEST_F(RoomWindowsTest, ARisingLevelPaysTheLevelPlayedAndClosesFromTheLevelUpWindow) {
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [
        {"name": "1", "softMoneyReward": 100, "userExperience": 10},
        {"name": "2", "softMoneyReward": 200, "userExperience": 20, "skillPointsMax": 20},
        {"name": "3", "softMoneyReward": 300, "userExperience": 30}]})",
                           2, 15);
    enterLocation(LocationType::PLAY_ROOM);
    const auto soft = in.getInstance<UserSoftCurrencyValue>();
    const int32_t coins = soft->softCurrencyValue();
    windows->addWindow(std::make_shared<RoomCompleteWindowView>(
        std::make_shared<PlayRoomCompleteParams>(dock, true, 10, 1000)));
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_EQ(soft->softCurrencyValue(), coins + 200);
    EXPECT_EQ(dock->skillLevel(), 3);
    EXPECT_EQ(takeHeard(), (Lines{"complete dock", "complete won", "pickup exp 1 500", "pickup cash 1 500"}));
    click(result->okButton());
    EXPECT_EQ(takeHeard(), Lines{"clear"});
    clock.advance(static_cast<int64_t>(ShowLocationLevelWindow::WINDOW_DELAY_MS));
    const auto levelUp = shown<LocationLevelUpWindowView>();
    ASSERT_TRUE(levelUp);
    click(levelUp->btnOk());
    EXPECT_EQ(takeHeard(), Lines{"close room"});
}

// The time-over window reports the player's choice and leaves on a give-up; its video
// button waits for a video that the time allows, and a watched video sends AD.
TEST_F(RoomWindowsTest, TheTimeOverWindowReportsTheChoiceAndOffersAllowedVideos) {
    platform::native::EventJournal journal(clock, "");
    platform::native::OfferWallSdk sdk(journal);
    sdk.connect("key", false);
    OfferWallController offerWall(sdk, "key");
    in.map<OfferWallController>().toValue(offerWall);
    const auto views = std::static_pointer_cast<RoomWindowViews>(in.getInstance<RoomWindows>());
    views->requestAdContent();
    views->openTimeOver(4, true);
    auto window = shown<TimeOverWindowView>();
    ASSERT_TRUE(window);
    EXPECT_NE(window->buyButton()->label().find("4"), std::string::npos) << window->buyButton()->label();
    EXPECT_TRUE(window->videoButton()->disableState()) << "no video yet";
    clock.advance(static_cast<int64_t>(platform::native::RewardedVideoPlacement::LOAD_MS));
    turns();
    EXPECT_FALSE(window->videoButton()->disableState());
    click(window->buyButton());
    EXPECT_EQ(takeHeard(), Lines{"over time 2"});
    click(window->videoButton());
    clock.advance(static_cast<int64_t>(platform::native::RewardedVideoPlacement::PLAY_MS));
    turns();
    EXPECT_EQ(takeHeard(), Lines{"over time 1"});
    click(window->closeButton());
    EXPECT_EQ(takeHeard(), Lines{"over time 0"});
    // On OUT the room's controller closes every window as well: the window's own close and
    // the second ones find nothing more to do.
    windows->closeAllWindows();
    views->closeTimeOver();
    turns();
    EXPECT_FALSE(views->timeOverOpen());
    EXPECT_TRUE(gone(window));

    // The next time-out of the play reuses the window; a video is not allowed now.
    views->openTimeOver(8, false);
    window = shown<TimeOverWindowView>();
    ASSERT_TRUE(window);
    views->requestAdContent();
    clock.advance(static_cast<int64_t>(platform::native::RewardedVideoPlacement::LOAD_MS));
    turns();
    EXPECT_TRUE(window->videoButton()->disableState());
    EXPECT_NE(window->buyButton()->label().find("8"), std::string::npos) << window->buyButton()->label();
    views->closeTimeOver();
    EXPECT_FALSE(views->timeOverOpen());
}

// The buy power-ups window holds the room's clock while it is open.
TEST_F(RoomWindowsTest, TheBuyPowerUpsWindowFreezesTheRoomWhileOpen) {
    windows->addWindow(std::make_shared<BuyPowerUpWindowView>("bomb"));
    const auto window = shown<BuyPowerUpWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(takeHeard(), (Lines{"resume", "freeze", "still"}));
    click(window->closeButton());
    EXPECT_EQ(takeHeard(), (Lines{"resume", "unfreeze", "animate"}));
    EXPECT_TRUE(gone(window));
}
