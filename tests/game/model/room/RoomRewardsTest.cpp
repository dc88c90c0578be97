/*
 * Pins down how room entry costs and rewards are worked out. The first three tests feed the static
 * formulas plain numbers, one table row per rounding or limit case. The last one runs the same
 * entry price through a room profile and the friend-help service, which keeps its entries in a
 * local store under a temporary directory. There the order matters: the store is filled first, the
 * service is made afterwards, and a second service shows what was left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/social/SocialBuffs.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

using namespace game;
using platform::core::Value;

// Each discount is worked out from the full cost and then subtracted: 12 with a friend's 3 and a
// 15 % social help is 12 - 3 - 1 = 8. A half in the buff's share goes up, while the social share
// is cut. With 6 from the friend and 5 from the buff the sum is 11, over the cost of 10, and the
// result stops at 0.
TEST(RoomRewardsTest, TheEntryEnergyTakesEveryDiscountAndNeverGivesEnergy) {
    const struct {
        // friendReward is an amount already worked out, in the same unit as the cost, while buff
        // and social are percentages.
        int32_t cost, friendReward;
        double buff, social;
        int32_t spent;
    } cases[] = {
        {10, 0, 5, 0, 9},    // 0.5 counts as 1
        {10, 0, 15, 0, 8},   // 1.5 rounds up to 2
        {10, 0, 0, 0, 10},   //
        {10, 0, 25, 0, 7},   // 2.5 rounds up to 3
        {12, 3, 0, 15, 8},   // a 25 % friend gives 3, a 15 % friend-help buff 1 (1.8 cut)
        {10, 6, 50, 0, 0},   // discounts over the cost make it free
        {10, 0, 0, 250, 0},  //
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoomRewards::discountedEnergy(c.cost, c.friendReward, c.buff, c.social), c.spent)
            << c.cost << " " << c.friendReward << " " << c.buff << " " << c.social;
}

// A mini-game cuts the buffs' share toward zero: a share below one takes nothing.
TEST(RoomRewardsTest, AMiniGamesEntryCutsTheBuffShare) {
    const struct {
        int32_t cost, friendReward;
        double buff;
        int32_t spent;
    } cases[] = {
        {10, 2, 15, 7},  // F 2, B 1 (1.5 cut)
        {10, 0, 5, 10},  // B 0
        {10, 0, 19, 9},  // 1.9 cut to 1
        {10, 8, 50, 0},  // never below nothing
        {0, 0, 50, 0},   //
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoomRewards::minigameEnergy(c.cost, c.friendReward, c.buff), c.spent)
            << c.cost << " " << c.friendReward << " " << c.buff;
}

// The bonuses add up and do not compound: 140 with a friend's 14 and a 15 % help pays 140 + 14 +
// 21 = 175, where 15 % on top of 154 would give more.
TEST(RoomRewardsTest, ARewardGainsTheFriendTheBuffRoundedUpAndTheFriendHelpCut) {
    const struct {
        int32_t reward, friendReward;
        double buff, social;
        int32_t paid;
    } cases[] = {
        {140, 0, 3, 0, 145},    // 4.2 rounds up to 5
        {140, 0, 5, 0, 147},    //
        {140, 14, 0, 15, 175},  // a 10 % friend and a 15 % friend-help buff
        {140, 0, 0, 0, 140},    //
        {15, 0, 0, 15, 17},     // 2.25 cut to 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoomRewards::withBonuses(c.reward, c.friendReward, c.buff, c.social), c.paid) << c.reward;
}

namespace {

struct RoomSocialHelpTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    platform::mvc::Injector in;

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir.path(), clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        in.map<platform::core::Clock>().toValue(clock);
    }
    // The registry is installed as a raw pointer, so it is taken out before the fixture's members,
    // the registry among them, are destroyed.
    void TearDown() override { platform::runtime::LocalStoreRegistry::install(nullptr); }

    void store(const std::string& json) {
        auto rur3 = registry->open("rur3");
        rur3->set(SocialBuffs::STORE_KEY, Value::fromJson(json));
        rur3->flush();
    }
    // Makes a new service at each call instead of sharing one, so a second call shows what the
    // store holds and not what the first object remembers.
    std::shared_ptr<SocialBuffs> buffs() {
        auto made = std::make_shared<SocialBuffs>();
        in.injectInto(made);
        return made;
    }
    static std::shared_ptr<PlayRoomProfile> room(int32_t enterCost) {
        const std::string entry = R"({"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": )" +
                                  std::to_string(enterCost) + "}]}";
        return std::make_shared<PlayRoomProfile>(
            std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                        Value::fromJson(entry), RoomAsset::Location{Value("case_1")}));
    }
};

}  // namespace

TEST_F(RoomSocialHelpTest, TheOpeningUsesUpTheRoomsEnergyHelpAndTheEnterWindowOnlyLooks) {
    const auto now = std::to_string(clock.nowMs());
    store(R"({"a": {"target": "pier", "talent": "energy", "power": 15, "time": )" + now +
          R"(}, "b": {"target": "pier", "talent": "money", "power": 10, "time": )" + now + "}}");
    const auto social = buffs();
    const auto pier = room(12);
    // 15 % of 12 is 1.8, cut to 1, so the entry costs 11. The last argument is false here, and
    // both helps are still there afterwards.
    EXPECT_EQ(RoomRewards::energyToSpend(*pier, nullptr, nullptr, social.get(), false), 11);
    EXPECT_EQ(social->buffs().size(), 2u);
    // With true the price is the same, but the energy help that gave the discount is used up.
    EXPECT_EQ(RoomRewards::energyToSpend(*pier, nullptr, nullptr, social.get(), true), 11);
    EXPECT_EQ(social->getBuffForTarget("pier", "energy"), nullptr);
    // The removal reached the store: a fresh service reads only the money help.
    const auto reread = buffs();
    ASSERT_EQ(reread->buffs().size(), 1u);
    EXPECT_EQ(reread->buffs()[0]->talent, "money");
    // Only the money help remains, and it takes nothing off the energy cost.
    EXPECT_EQ(RoomRewards::energyToSpend(*pier, nullptr, nullptr, reread.get(), true), 12);
}
