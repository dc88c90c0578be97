/*
 * Runs a point's exchange against the inventory and the two currency balances. trade() builds the
 * asset from JSON and injects the exchange, hold() brings an item to an exact amount, and the
 * tests then call exchange() and read the outcome from item counts, balances and pending cases.
 * Purchases are counted by a handler on the notification, which SetUp() attaches before an
 * exchange is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "../inventory/InventoryFixture.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/snetchen/SnetchenExchange.h"
#include "game/notify/NtfSnetchenItemPurchased.h"

using namespace game;

namespace {

struct SnetchenExchangeTest : inventorytest::InventoryFixture {
    int purchases = 0;
    platform::mvc::ScopedConnection heardPurchase;

    void SetUp() override {
        InventoryFixture::SetUp();
        // Mapped before it is asked for, and as a singleton, so that the handler below sits on the
        // same instance the exchange announces through.
        in.map<NtfSnetchenItemPurchased>().asSingleton();
        heardPurchase = in.getInstance<NtfSnetchenItemPurchased>()->add(
            [this](const std::shared_ptr<SnetchenAsset>& point) {
                EXPECT_EQ(point->id(), "stall");
                ++purchases;
            });
    }
    // The point "stall" asking `count` of `request`, with the drop list `drops`.
    std::shared_ptr<SnetchenExchange> trade(
        const std::string& request, int count,
        const std::string& drops = R"([{"name": "salt", "chance": 100}])") {
        auto made = std::make_shared<SnetchenExchange>(std::make_shared<SnetchenAsset>(
            recordtest::scope(),
            recordtest::json(R"({"name": "stall", "char": "oleg", "interactItem": [{"name": ")" + request +
                             R"(", "count": )" + std::to_string(count) + R"(}], "dropItem": )" + drops +
                             "}")));
        made->inject(in);
        return made;
    }
    // Moves only the difference, then clears the cases, so that pendingCases() later shows what
    // the exchange made and not this setup.
    void hold(const std::string& item, int count) {
        const int held = items()->getItemCount(item);
        if (count > held) items()->addItem(item, count - held);
        if (count < held) items()->removeItem(item, held - count);
        clearCases();
    }
};

TEST_F(SnetchenExchangeTest, TheMaximumIsHowManyTimesTheHeldAmountPaysAndTheMultiplierStaysWithinIt) {
    struct Case {
        int have;
        int maximum;
        int clampedThree;
    };
    // At a price of 5, 12 gems pay twice (12 / 5 cut to 2), so clamp(3) gives 2. With 4 gems the
    // maximum is 0, yet clamp() still gives 1: the lower bound wins.
    const Case cases[] = {{4, 0, 1}, {5, 1, 1}, {7, 1, 1}, {12, 2, 2}, {15, 3, 3}};
    for (const Case& c : cases) {
        hold("gem", c.have);
        const auto exchange = trade("gem", 5);
        EXPECT_EQ(exchange->have(), c.have);
        EXPECT_EQ(exchange->maximum(), c.maximum) << "have " << c.have;
        EXPECT_EQ(exchange->clamp(3), c.clampedThree) << "have " << c.have;
        EXPECT_EQ(exchange->clamp(0), 1) << "have " << c.have;
    }
}

TEST_F(SnetchenExchangeTest, EachPassAnnouncesThePurchasePaysWhatIsStillHeldAndAddsOneDraw) {
    hold("gem", 12);
    trade("gem", 5)->exchange(2);
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(items()->getItemCount("gem"), 2);
    EXPECT_EQ(items()->getItemCount("salt"), 2) << "one sure drop a pass";
    // Two passes of one exchange() call leave a single pending case, not one a pass.
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].rfind("snetchen_exchange:", 0), 0u) << cases[0];

    // The counter is not reset, so it runs on from 2 to 4. The second pass finds 2 gems against a
    // price of 5, takes nothing and draws no salt.
    hold("gem", 7);
    hold("salt", 0);
    trade("gem", 5)->exchange(2);
    EXPECT_EQ(purchases, 4) << "the second pass is announced as well";
    EXPECT_EQ(items()->getItemCount("gem"), 2) << "but pays only once: 2 are left of 7";
    EXPECT_EQ(items()->getItemCount("salt"), 1);
}

TEST_F(SnetchenExchangeTest, TheCurrenciesPayFromTheirBalances) {
    soft()->spendSoftCurrencyValue(soft()->softCurrencyValue() - 250);
    const auto coins = trade(SnetchenAsset::SOFT_CURRENCY, 100);
    EXPECT_EQ(coins->have(), 250);
    EXPECT_EQ(coins->maximum(), 2);
    coins->exchange(2);
    EXPECT_EQ(soft()->softCurrencyValue(), 50);

    const auto crystals = trade(SnetchenAsset::HARD_CURRENCY, 5);
    EXPECT_EQ(crystals->maximum(), 4);
    crystals->exchange(1);
    // A maximum of 4 before and 15 left after one payment of 5 mean the balance began at 20.
    EXPECT_EQ(hard()->hardCurrencyValue(), 15);
}

TEST_F(SnetchenExchangeTest, AnEmptyDropListOrALockedDropPaysWithoutAddingAnything) {
    for (const char* drops : {"[]", R"([{"name": "sealed", "chance": 100}])"}) {
        hold("gem", 5);
        hold("salt", 0);
        // hold() itself may add gems, so the lines heard so far are dropped before the exchange
        // runs.
        takeHeard();
        trade("gem", 5, drops)->exchange(1);
        EXPECT_EQ(items()->getItemCount("gem"), 0) << drops;
        for (const auto& line : takeHeard())
            EXPECT_EQ(line.rfind("added", 0), std::string::npos) << drops << ": " << line;
    }
}

}  // namespace
