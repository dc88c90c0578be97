/*
 * Checks the inventory's categories and item objects against the items controller whose rows hold
 * the amounts. The first inventory() call writes a row for items that lack one, so a test
 * interested in the state before that reads it first. Tests change amounts through items() or an
 * item's own give and take, then look at the item objects, the property signal and the
 * announcements. takeHeard() hands over what was announced and empties it, so calling it before a
 * step discards the earlier noise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/model/inventory/InventoryCategory.h"
#include "game/model/store/BuyAttemptResult.h"

using namespace game;
using namespace inventorytest;
using platform::core::Value;

namespace {

struct InventoryTest : InventoryFixture {};

// Turns a throw into its message, and a normal return into an empty string, so a missing throw
// shows up as a text mismatch. Something thrown that is not a std::exception passes through.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(InventoryTest, AnItemInTwoCategoriesHasAnObjectInEachAndOneCount) {
    const auto categories = inventory()->categoriesList();
    ASSERT_EQ(categories.size(), 2u);
    const auto tools = inventory()->getCategoryByName("tools");
    const auto misc = inventory()->getCategoryByName("misc");
    ASSERT_TRUE(tools && misc);
    EXPECT_EQ(categories[0], tools);
    EXPECT_EQ(inventory()->getCategory(misc->asset()), misc);
    EXPECT_EQ(inventory()->getCategoryByName("garden"), nullptr);

    const auto first = tools->getItemByName("salt");
    const auto later = misc->getItemByName("salt");
    EXPECT_NE(first, later);
    // With one id in two categories, the lookup by name alone answers with the object of the later
    // category, not the first.
    EXPECT_EQ(inventory()->getItemForName("salt"), later);
    items()->addItem("salt", 3);
    EXPECT_EQ(first->amount(), 3);
    EXPECT_EQ(later->amount(), 3);
    EXPECT_TRUE(later->exists());

    std::vector<std::string> names;
    for (const auto& item : misc->itemsList()) names.push_back(item->name());
    EXPECT_EQ(names, (std::vector<std::string>{"lamp", "salt", "ghost"}));
    EXPECT_EQ(misc->categoryItems(), misc->itemsList());
    // An id the item list lacks still has its object, with every field at its default.
    const auto ghost = misc->getItemByName("ghost");
    EXPECT_EQ(ghost->imageSource(), "");
    EXPECT_EQ(ghost->currency(), "none");
    EXPECT_EQ(ghost->price(), 0);
    EXPECT_FALSE(ghost->exists());

    // The two lookups treat an unknown name differently: a category throws, with this exact text,
    // while the inventory returns null.
    EXPECT_EQ(errorOf([&] { tools->getItemByName("x"); }), "item with name x Doesnt exists");
    EXPECT_EQ(inventory()->getItemForName("x"), nullptr);
}

TEST_F(InventoryTest, RegistrationGivesEveryCategoryItemARowAndKeepsTheRowsThatExist) {
    // Has to come before inventory(), which creates the row.
    EXPECT_EQ(row("gem"), "");
    inventory();
    EXPECT_EQ(Value::fromJson(row("gem")).get("amount").toNumber(), 0);
    EXPECT_EQ(Value::fromJson(row("gem")).get("timer").toNumber(), 0);
    EXPECT_EQ(items()->getItemCount("lamp"), 1) << "the start item keeps its amount";
    EXPECT_TRUE(pendingCases().empty()) << "the default rows are not logged";
}

TEST_F(InventoryTest, AffordabilityComparesThePriceWithTheBalanceOfItsCurrency) {
    profileRecord()->setValueFromServer("hard_currency", Value(99));
    profileRecord()->setValueFromServer("soft_currency", Value(500));
    struct Case {
        const char* id;
        const BuyAttemptResult& expected;
    };
    for (const Case& c :
         {Case{"gem", BuyAttemptResult::FEW_CURRENCY}, Case{"lamp", BuyAttemptResult::SUCCESS},
          Case{"free", BuyAttemptResult::SUCCESS}, Case{"token", BuyAttemptResult::FEW_CURRENCY}}) {
        // The short-lived object a window makes for one configuration.
        const auto item = std::make_shared<InventoryItemIml>(items()->getItemAsset(c.id));
        // make_shared bypasses the injector, so the item must be injected by hand before it can
        // compare its price with a balance.
        in.injectInto(item);
        EXPECT_EQ(item->attemptResult(), c.expected) << c.id;
    }
    EXPECT_FALSE(BuyAttemptResult::FEW_CURRENCY.success());
    EXPECT_TRUE(BuyAttemptResult::SUCCESS.success());
}

TEST_F(InventoryTest, GiveAndTakeAnswerWhatTheItemsControllerLeft) {
    const auto lamp = inventory()->getItemForName("lamp");
    items()->addItem("lamp", 4);  // 5 held, the limit
    takeHeard();
    // give() returns the amount held afterwards, not the number added: 5 held plus 3 is cut back
    // to 5.
    EXPECT_EQ(lamp->give(3), 5);
    EXPECT_TRUE(takeHeard().empty()) << "a cut add announces nothing";

    const auto gem = inventory()->getItemForName("gem");
    EXPECT_EQ(gem->give(1), 1);
    takeHeard();
    // Asking for 2 with 1 held takes nothing and returns the unchanged 1. The buy offer is heard
    // first, and "removed gem" follows even so.
    EXPECT_EQ(gem->take(2), 1);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"buy gem", "removed gem"}));
}

TEST_F(InventoryTest, AmountChangesOfTheRowAreTheItemsOwnUntilItIsRemoved) {
    const auto gem = inventory()->getItemForName("gem");
    std::vector<std::string> changes;
    // Declared after `changes`, so it is destroyed first and the lambda cannot outlive the vector
    // it refers to.
    platform::mvc::ScopedConnection relayed = gem->propertyChangedSignal().add(
        [&](INotifyPropertyChanged* sender, const std::string& name, const Value& value) {
            changes.push_back(name + "=" + value.toJson() + (sender == gem.get() ? "" : " (other sender)"));
        });
    // From 0 the amount goes to 2, 3 and then 1. The lock that follows changes the same row but
    // must not reach the item's signal.
    items()->addItem("gem", 2);
    items()->addItem("gem", 1);
    items()->removeItem("gem", 2);
    items()->lockItem("gem", true);
    EXPECT_EQ(changes, (std::vector<std::string>{"amount=2", "amount=3", "amount=1"}))
        << "the lock and the timer are the row's, not the item's";

    // A row written with the value it holds says nothing.
    changes.clear();
    items()->addItem("gem", 0);
    EXPECT_EQ(items()->getItemCount("gem"), 1);
    EXPECT_TRUE(changes.empty());

    inventory()->remove();
    // The row still changes here; only the link from row to item is gone.
    items()->addItem("gem", 1);
    EXPECT_TRUE(changes.empty()) << "a removed inventory's items listen no more";
    EXPECT_TRUE(inventory()->categoriesList().empty());
}
