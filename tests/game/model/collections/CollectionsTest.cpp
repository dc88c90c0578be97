/*
 * Checks the life of a collection from the find of an item to the hand-in and its rewards, and the
 * look of the progress slots. Most tests follow one pattern: give items, drop the notices and
 * logged cases this caused, hand in, then compare inventory, flags, notices and the change log.
 * The log matters as much as the counts, because a hand-in must be recorded as a single case with
 * its changes inside. A second fixture adds collections that name an id more than once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionsFixture.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/model/dataStorage/table/CollectionTableRecord.h"
#include "game/view/windows/collections/CollectionProgressMediator.h"

using namespace game;
using namespace collectionstest;
using platform::core::Value;

namespace {

// Adds readers for the raw store, so tests can compare the exact JSON that is kept and not just
// what the model reports.
struct CollectionsTest : CollectionsFixture {
    // The change log's pending cases with the arguments of each outer case.
    std::vector<std::string> caseArgs() {
        std::vector<std::string> out;
        const auto actions = store()->get("statistic").get("actions");
        // With nothing logged there may be no list at all, which counts as no cases.
        if (!actions.isList()) return out;
        for (const Value& entry : actions.asList()) out.push_back(entry.get("context").toJson());
        return out;
    }
    std::string collectionRow(const std::string& id) {
        // Rows have a two-part key whose first part is the fixed word "case", so "coins" is found
        // under "case:coins".
        return store()->get("collection").get("case:" + id).toJson();
    }
};

}  // namespace

// Records exist for all four collections right after the start, before anything is found or handed
// in.
TEST_F(CollectionsTest, EveryCollectionGetsItsRecordUnderTheFixedCaseKey) {
    std::vector<std::string> ids;
    for (const auto& collection : collections()->collections()) ids.push_back(collection->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"shells", "coins", "relics", "masks"}));
    for (const std::string& id : ids) EXPECT_EQ(collectionRow(id), R"({"collected":false})") << id;
    EXPECT_FALSE(collections()->isCollected("ghost"));
    EXPECT_EQ(collections()->getCollectionAsset("ghost"), nullptr);
    collections()->collectCollection("ghost");
    // Still four rows: collecting an unknown id must not create a record for it.
    EXPECT_EQ(store()->get("collection").asObject().size(), 4u);
}

// The number of units plays no part: four shell_3 added at once give one notice for "shells" and
// one for "coins", in the order the collections are listed.
TEST_F(CollectionsTest, AFindIsAnnouncedOncePerCollectionThatListsTheItem) {
    items()->addItem("shell_3", 4);
    items()->addItem("shell_1", 1);
    // Activators and rewards of a collection are not its items.
    items()->addItem("salt", 1);
    items()->addItem("bomb", 1);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"shells shell_3", "coins shell_3", "shells shell_1"}));
    // Announced whatever was owned, and after a hand-in too.
    collections()->collectCollection("coins");
    items()->addItem("coin_1", 1);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"coins coin_1"});
}

TEST_F(CollectionsTest, AHandInTakesOneOfEachAndPaysInsideOneCase) {
    give({"coin_1", "shell_3", "shell_3"});
    clearCases();
    takeNotices();
    takeHeard();
    // The starting amount is remembered, so the later checks rest on the reward of 40 and not on
    // the balance from the project.
    const int32_t soft = this->soft()->softCurrencyValue();
    handIn("coins");
    EXPECT_EQ(items()->getItemCount("coin_1"), 0);
    // Two were given and a hand-in takes one of each listed item, so 2 - 1 = 1 stays.
    EXPECT_EQ(items()->getItemCount("shell_3"), 1);
    EXPECT_EQ(items()->getItemCount("coins"), 1);
    EXPECT_EQ(this->soft()->softCurrencyValue(), soft + 40);
    EXPECT_TRUE(collections()->isCollected("coins"));
    EXPECT_EQ(collectionRow("coins"), R"({"collected":true})");
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"completed coins"});
    // The collection's own item comes without the drop animation; the soft money is no add.
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"removed coin_1", "removed shell_3", "added coins 1"}));
    EXPECT_EQ(caseArgs(),
              std::vector<std::string>{R"({"collection_id":"coins","@type":"collection_collected"})"});
    // The amounts in the log are the values after the change, not differences: coin_1 went from 1
    // to 0 and shell_3 from 2 to 1. All of it sits in one case, so there is a single string to
    // compare.
    EXPECT_EQ(pendingCases(),
              std::vector<std::string>{"collection_collected: item coin_1 amount=0; item shell_3 amount=1; "
                                       "collection case:coins collected=true; profile me soft_currency=" +
                                       std::to_string(soft + 40) + "; item coins amount=1"});
    EXPECT_EQ(audio->startedSounds().back(), TryCompleteCollection::SOUND);

    // Again once all are owned again: taken and paid again, the flag stays.
    handIn("coins");
    // The first hand-in used up the one coin_1, so this try is refused although the collection is
    // already marked as collected.
    EXPECT_TRUE(takeNotices().empty()) << "coin_1 is missing";
    give({"coin_1"});
    takeNotices();
    handIn("coins");
    EXPECT_EQ(items()->getItemCount("coins"), 2);
    EXPECT_EQ(items()->getItemCount("shell_3"), 0);
    // Two successful hand-ins at 40 each make 80; the refused one in between paid nothing.
    EXPECT_EQ(this->soft()->softCurrencyValue(), soft + 80);
    EXPECT_TRUE(collections()->isCollected("coins"));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"completed coins"});
}

namespace {

// Two more collections that name an id more than once: "pairs" lists shell_1 twice,
// "brined" lists salt as its item and as its activator (two units).
struct CollectionRepeatsTest : CollectionsFixture {
    // Owns the text that projectText points into, so it must live as long as the fixture.
    std::string text;
    void SetUp() override {
        text = PROJECT;
        const std::string list = R"("collection": [)";
        // The new entries go in front of the existing ones, hence the trailing comma in the
        // inserted text. Should the marker be absent from PROJECT, replace throws
        // std::out_of_range and the setup fails loudly.
        text.replace(text.find(list), list.size(),
                     list + R"({"name": "pairs", "itemID": ["shell_1", "shell_1"], "rewardSoftMoney": 5},
                               {"name": "brined", "itemID": ["salt"], "activator": [{"name": "salt", "count": 2}]},)");
        const std::string items = R"("item": [)";
        text.replace(text.find(items), items.size(),
                     items + R"({"name": "pairs", "image": "items/pairs.png", "limit": 99},
                                {"name": "brined", "image": "items/brined.png", "limit": 99},)");
        // Taken after the last replace, because changing the string may move its buffer and leave
        // an earlier pointer dangling.
        projectText = text.c_str();
        CollectionsFixture::SetUp();
    }
};

}  // namespace

// An id the collection names twice takes as many units: one unit no longer passes for two,
// and a hand-in that cannot take every unit takes none and pays nothing.
TEST_F(CollectionRepeatsTest, AnIdNamedTwiceNeedsAsManyUnits) {
    // One row of the table: the units owned before the hand-in, whether it should succeed, and
    // what is left afterwards.
    struct Case {
        const char* collection;
        const char* item;
        int owned;
        bool handedIn;
        int left;
        size_t bought;  // units sent to the purchase flow
    };
    // "brined" needs 1 salt as its item and 2 as its activator, 3 in all. With 1 owned, that unit
    // covers the item and both activator units go to the purchase flow. A missing collection item
    // is not offered for purchase, so "pairs" with 1 shell_1 sends nothing. The refused row must
    // come before the successful one for the same collection, because the collected flag is never
    // cleared between rows.
    const Case cases[] = {
        {"pairs", "shell_1", 1, false, 1, 0},
        {"pairs", "shell_1", 2, true, 0, 0},
        {"brined", "salt", 1, false, 1, 2},
        {"brined", "salt", 3, true, 0, 0},
    };
    for (const Case& c : cases) {
        // Rows share one player, so leftovers of the previous row are removed to make owned the
        // exact count.
        items()->removeItem(c.item, items()->getItemCount(c.item));
        items()->addItem(c.item, c.owned, true);
        purchases.clear();
        takeNotices();
        handIn(c.collection);
        const std::string what = std::string(c.collection) + " with " + std::to_string(c.owned);
        EXPECT_EQ(items()->getItemCount(c.item), c.left) << what;
        EXPECT_EQ(items()->getItemCount(c.collection), c.handedIn ? 1 : 0) << what;
        EXPECT_EQ(collections()->isCollected(c.collection), c.handedIn) << what;
        // No request at all counts as 0 units; otherwise the size of the first list is the number
        // of units.
        EXPECT_EQ(purchases.empty() ? 0u : purchases.front().size(), c.bought) << what;
        // The collection's own item is taken away again, so a later row for the same collection
        // could again expect exactly 1.
        if (c.handedIn) items()->removeItem(c.collection, 1);
    }
}

TEST_F(CollectionsTest, ShortActivatorsGoToThePurchaseFlowUnitByUnitAndNothingIsTaken) {
    give({"shell_1", "shell_2", "shell_3", "shell_4", "shell_5", "salt"});
    takeNotices();
    clearCases();
    handIn("shells");
    ASSERT_EQ(purchases.size(), 1u);
    const auto& list = purchases.front();
    // Missing units are 3 - 1 = 2 salt and 2 - 0 = 2 tea, so four entries.
    ASSERT_EQ(list.size(), 4u);
    // Salt: 3 asked, 1 owned; tea: 2 asked, none owned. One object per activator, once per unit.
    EXPECT_EQ(list[0], list[1]);
    EXPECT_EQ(list[2], list[3]);
    EXPECT_NE(list[0], list[2]);
    EXPECT_EQ(list[0]->name(), "salt");
    EXPECT_EQ(list[2]->name(), "tea");
    // This is not the quantity to buy, which is told by how often the object is repeated in the
    // list.
    EXPECT_EQ(list[2]->amount(), 0);
    // The refusal comes before anything is taken: the shells, and even the one salt that was
    // owned, stay, and the change log has no entry.
    EXPECT_EQ(items()->getItemCount("shell_1"), 1);
    EXPECT_EQ(items()->getItemCount("salt"), 1);
    EXPECT_FALSE(collections()->isCollected("shells"));
    EXPECT_TRUE(takeNotices().empty());
    EXPECT_TRUE(pendingCases().empty());
}

// The activator "phantom" is not among the project's items. The one collection item is owned, so
// the activator alone is what stops the hand-in, and no purchase is requested for it.
TEST_F(CollectionsTest, AnActivatorThatCannotBeBoughtStopsTheHandIn) {
    give({"mask_1"});
    takeNotices();
    clearCases();
    handIn("masks");
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(items()->getItemCount("mask_1"), 1);
    EXPECT_EQ(items()->getItemCount("masks"), 0);
    EXPECT_FALSE(collections()->isCollected("masks"));
    EXPECT_TRUE(takeNotices().empty());
    EXPECT_TRUE(pendingCases().empty());
}

TEST_F(CollectionsTest, APowerUpRewardIsCountedInsideTheHandIn) {
    give({"shell_1", "shell_2", "shell_3", "shell_4", "shell_5"});
    // Exactly the activator amounts, 3 salt and 2 tea, so both end at 0 and the purchase flow is
    // not entered.
    items()->addItem("salt", 3, true);
    items()->addItem("tea", 2, true);
    clearCases();
    handIn("shells");
    EXPECT_EQ(items()->getItemCount("salt"), 0);
    EXPECT_EQ(items()->getItemCount("tea"), 0);
    EXPECT_EQ(items()->getItemCount("bomb"), 2);
    // One lamp comes from the player's start items and one from the reward, which names no count
    // and therefore gives a single unit.
    EXPECT_EQ(items()->getItemCount("lamp"), 2);
    EXPECT_EQ(items()->getItemCount("shells"), 1);
    // "shells" sets no rewardSoftMoney, so the default applies: 500 at the start + 100 = 600.
    EXPECT_EQ(this->soft()->softCurrencyValue(), 600) << "100 by default";
    const auto entries = store()->get("statistic").get("actions");
    // One entry at the top level shows that the power-up statistic did not open a separate case
    // beside the hand-in.
    ASSERT_EQ(entries.size(), 1u);
    const Value outer = entries.at(0);
    EXPECT_EQ(outer.get("context").get("@type").toText(), "collection_collected");
    // Inner entries with a context are cases of their own; plain record changes have none and are
    // left out. Only the bomb yields one, the lamp reward does not. The key "contex" is spelled as
    // it is stored, and the comparison is on exact text.
    std::vector<std::string> nested;
    for (const Value& action : outer.get("actions").asList())
        if (action.has("context")) nested.push_back(action.get("context").toJson());
    EXPECT_EQ(nested,
              std::vector<std::string>{
                  R"({"item_id":"bomb","contex":"collection","count":2,"@type":"powerup_statistic"})"});
}

TEST_F(CollectionsTest, TheProgressSlotsShowOwnedItemsInColourAndHideAStorysMissingOnes) {
    using Look = CollectionProgressMediator::SlotLook;
    // shell_2 is deliberately not given: it is passed as the item just found, and its slot must
    // show in colour and be marked as new even though the inventory has none.
    give({"shell_1", "shell_3"});
    const std::string unknown = CollectionProgressMediator::UNKNOWN_ITEM;
    // "shell_2" was just found in a story collection never handed in.
    EXPECT_EQ(CollectionProgressMediator::slotLooks(*asset("shells"), "shell_2", *items(), false),
              (std::vector<Look>{{"items/shell_1.png", false, false},
                                 {"items/shell_2.png", false, true},
                                 {"items/shell_3.png", false, false},
                                 {unknown, true, false},
                                 {unknown, true, false}}));
    // Handed in before, or not a story: the missing items show their own pictures, grey.
    const std::vector<Look> known{{"items/shell_1.png", false, false},
                                  {"items/shell_2.png", false, true},
                                  {"items/shell_3.png", false, false},
                                  {"items/shell_4.png", true, false},
                                  {"items/shell_5.png", true, false}};
    // The last argument says whether the collection was handed in before. With true, the two
    // missing shells switch from the unknown picture to their own but stay grey.
    EXPECT_EQ(CollectionProgressMediator::slotLooks(*asset("shells"), "shell_2", *items(), true), known);
    EXPECT_EQ(CollectionProgressMediator::slotLooks(*asset("coins"), "coin_1", *items(), false),
              (std::vector<Look>{{"items/coin_1.png", false, true}, {"items/shell_3.png", false, false}}));
}
