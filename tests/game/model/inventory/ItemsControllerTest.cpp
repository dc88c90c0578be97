/*
 * Exercises the items controller directly: adding, removing, using, locking and timing items, with
 * currencies kept in the profile instead of in rows. Most tests compare three views of one change:
 * the row, the announcements from takeHeard() and the logged cases from pendingCases(). An open
 * Statistics::Case gathers the changes made inside it and writes them with its log entry when it
 * closes, while a change outside a case is flushed at once. Reading can write too, since asking
 * for a count or a lock flag may create the row, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/model/data/StatisticsEventType.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// clearCases() runs last so that whatever was logged during start() does not appear in a test's
// pendingCases().
struct ItemsControllerTest : ProfileFixture {
    void SetUp() override {
        ProfileFixture::SetUp();
        start();
        record();
        clearCases();
    }
    // Runs `change` inside one case of its own.
    template <class F>
    void inCase(F change) {
        // The case closes when `open` is destroyed, after change() has returned, so its entry can
        // be read as soon as inCase() is back.
        const Statistics::Case open(StatisticsEvent("test"));
        change();
    }
};

}  // namespace

TEST_F(ItemsControllerTest, AnAddPastTheLimitIsCutToTheLimitInTheRowAndTheLog) {
    // 4 + 3 would be 7. The log must carry the 5 that was stored, since it records resulting
    // amounts, not differences.
    inCase([&] { items()->addItem("lamp", 3); });  // 4 held, limit 5
    EXPECT_EQ(items()->getItemCount("lamp"), 5);
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"test: item lamp amount=5"});
    EXPECT_TRUE(takeHeard().empty()) << "a cut add announces nothing";
    // The first add of an item is not cut, and it is logged like any other add: the server
    // learns of the item from the log.
    clearCases();
    inCase([&] { items()->addItem("magnifier", 17); });
    EXPECT_EQ(items()->getItemCount("magnifier"), 17);
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"test: item magnifier amount=17"});
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"drop items/magnifier.png 1", "added magnifier 17"}));
}

TEST_F(ItemsControllerTest, AnAutoChestIsAddedThenUsedUnitByUnit) {
    // Made outside a case, so the add itself leaves no amount=2 in the log. The use that follows
    // opens one item_used case for both units, which logs 2 going to 1 and then to 0.
    items()->addItem("chest_auto", 2);
    EXPECT_EQ(takeHeard(),
              (std::vector<std::string>{"added chest_auto 2", "removed chest_auto", "effect chest_auto",
                                        "removed chest_auto", "effect chest_auto"}));
    EXPECT_EQ(items()->getItemCount("chest_auto"), 0);
    EXPECT_EQ(pendingCases(),
              std::vector<std::string>{"item_used: item chest_auto amount=1; item chest_auto amount=0"});
}

TEST_F(ItemsControllerTest, CurrenciesAreTheProfilesValues) {
    profileRecord()->setValueFromServer("soft_currency", Value(0));
    profileRecord()->setValueFromServer("hard_currency", Value(10));
    // Removing exactly the whole balance is allowed: 10 - 10 leaves 0. One more than the balance
    // is refused, as the soft currency shows next.
    EXPECT_TRUE(items()->removeItem("hard", 10));
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    EXPECT_FALSE(items()->removeItem("soft", 1));
    EXPECT_FALSE(items()->removeItem("hard", -5)) << "a negative removal would add";
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    // Spending directly has the same guard as removeItem: a negative amount must not raise the
    // balance.
    hard()->spendHardCurrencyValue(-5);
    EXPECT_EQ(hard()->hardCurrencyValue(), 0);
    items()->addItem("soft", 30);
    EXPECT_EQ(items()->getItemCount("soft"), 30);
    EXPECT_EQ(row("soft"), "") << "currencies never get an amount row";
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"added soft 30"});
}

TEST_F(ItemsControllerTest, AUseTakesUnitByUnitAndOffersToBuyWhatIsMissing) {
    items()->addItem("magnifier", 2);
    takeHeard();
    // With 2 held, the first two units are each removed and then take effect. The third finds
    // nothing, so it brings a buy offer and a "removed" announcement but no effect.
    items()->useItem("magnifier", 3);
    EXPECT_EQ(takeHeard(),
              (std::vector<std::string>{"removed magnifier", "effect magnifier", "removed magnifier",
                                        "effect magnifier", "buy magnifier", "removed magnifier"}));
    // Not spent on use: one effect whatever the count, nothing taken.
    items()->addItem("tea", 1);
    takeHeard();
    items()->useItem("tea", 5);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"effect tea"});
    EXPECT_EQ(items()->getItemCount("tea"), 1);
}

TEST_F(ItemsControllerTest, ItemsWithoutConfigurationOrAboveTheLevelAreLeftAlone) {
    items()->addItem("ghost", 3);
    items()->addItem("rare", 1);
    items()->useItem("ghost", 1);
    EXPECT_FALSE(items()->removeItem("ghost", 1));
    EXPECT_FALSE(items()->isLocked("ghost"));
    items()->lockItem("ghost", true);
    EXPECT_TRUE(takeHeard().empty());
    // The row checks come before getItemCount(), because reading the count of an item without a
    // row creates one holding amount 0.
    EXPECT_EQ(row("rare"), "");
    EXPECT_EQ(row("ghost"), "");
    EXPECT_EQ(items()->getItemCount("ghost"), 0);
    EXPECT_EQ(row("ghost"), R"({"amount":0})");
    // Too few of an item without a row: a row, no buy offer.
    EXPECT_FALSE(items()->removeItem("tea", 1));
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"removed tea"});
    EXPECT_EQ(row("tea"), R"({"amount":0,"locked":false})");
    EXPECT_TRUE(pendingCases().empty());
}

TEST_F(ItemsControllerTest, TheLockFlagIsFilledFromTheConfigurationAndLoggedOnlyWhenItChanges) {
    // The question itself fills the row from the configuration, and with no case open that row is
    // on disk straight away.
    EXPECT_TRUE(items()->isLocked("sealed"));
    EXPECT_EQ(row("sealed"), R"({"amount":0,"locked":true})");
    EXPECT_EQ(onDisk("item").get("sealed").toJson(), R"({"amount":0,"locked":true})");
    inCase([&] {
        items()->lockItem("sealed", false);
        // Salt is already unlocked, so this call must add nothing to the case; only the change of
        // "sealed" is logged.
        items()->lockItem("salt", false);
    });
    EXPECT_FALSE(items()->isLocked("sealed"));
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"test: item sealed locked=false"});
}

TEST_F(ItemsControllerTest, ACooldownRunsFromEachAddAndIsClearedOnceItHasPassed) {
    EXPECT_TRUE(items()->itemTimerReady("watch"));
    items()->addItem("watch", 1);
    EXPECT_FALSE(items()->itemTimerReady("watch"));
    EXPECT_EQ(items()->itemTimerRemain("watch"), 120000);
    // Advances by exactly the remaining time, so the boundary counts as ready.
    clock.advance(120000);
    clearCases();
    // The first answer after the cooldown resets the stored timer to 0 and logs it. The second
    // finds it cleared, so the log still holds a single entry.
    EXPECT_TRUE(items()->itemTimerReady("watch"));
    EXPECT_TRUE(items()->itemTimerReady("watch"));
    EXPECT_EQ(pendingCases(), std::vector<std::string>{"item_timer_completed: item watch timer=0"});
    EXPECT_EQ(store()->get("statistic").get("actions").at(0).get("context").get("item_id").toText(), "watch");
}

TEST_F(ItemsControllerTest, CategoriesGoByConfigurationOrderAndCraftingItemsTrade) {
    struct Case {
        const char* id;
        const char* category;
    };
    for (const Case& c :
         {Case{"craft_glue", "trade"}, Case{"salt", "tools"}, Case{"lamp", "misc"}, Case{"tea", "none"}})
        EXPECT_EQ(items()->getItemCategory(items()->getItemAsset(c.id)), c.category) << c.id;
}

// The store is written in one transaction with the case that logs its rows: no flush
// lands while the case is open.
TEST_F(ItemsControllerTest, AddsInsideACaseReachTheDiskOnlyWithTheCase) {
    const uint64_t before = store()->commitCount();
    {
        // The surrounding braces set the moment of the commit: the case closes at the end of the
        // block, before the counts below are read.
        const Statistics::Case open(StatisticsEvent("test"));
        for (int i = 0; i < 9; ++i) items()->addItem("salt", 1);
        EXPECT_EQ(store()->commitCount(), before);
        // The disk still shows the starting 1. After the block it shows 1 + 9 = 10, written by one
        // commit that also holds the single logged case.
        EXPECT_EQ(onDisk("item").get("salt").get("amount").toNumber(), 1);
    }
    EXPECT_EQ(store()->commitCount(), before + 1);
    EXPECT_EQ(onDisk("item").get("salt").get("amount").toNumber(), 10);
    EXPECT_EQ(onDisk("statistic").get("actions").size(), 1u);
    // Outside a case the add flushes at once.
    items()->addItem("magnifier", 1);
    EXPECT_EQ(store()->commitCount(), before + 2);
}
