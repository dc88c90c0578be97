/*
 * Covers how drop lists are paid out and how they are shown to the player. addDrop() rolls a list
 * and adds the picks; when a pick is a chest that opens itself, its effect signal reaches the
 * listener set up here, which rolls the chest's own list and adds those picks in turn. The display
 * functions walk the same lists without rolling and filter out what the player could not receive.
 * The lists use a chance of 100 or a lone weighted entry where a test needs a certain result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "devserver/DevServer.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/inventory/DropBuffPower.h"
#include "game/model/utils/RandomUtils.h"
#include "platform/core/Log.h"
#include "platform/runtime/WebClient.h"
#include "support/TurnUntil.h"

using namespace game;
using namespace inventorytest;
using platform::core::Value;

namespace {

// Answers with `power` for the item count buff and 0 for other types. The field is open so that a
// test can set it before mapping the object.
struct FixedPowers final : DropBuffPower {
    double power = 0;
    double getPower(const std::string& type) const override { return type == COUNT_ITEM_DROP ? power : 0; }
};

// Gives the error report sender empty details, so a report can be sent without a real user or
// configuration.
struct NoContext final : ErrorReportContext {
    std::string configuration() const override { return {}; }
    std::string userId() const override { return {}; }
    std::string socialNetwork() const override { return {}; }
};

// Opening a chest rolls its list and adds the picks, as the item effect does.
struct ItemsDropTest : InventoryFixture {
    platform::mvc::ScopedConnection opening;

    // The base SetUp() goes first because the listener is attached through its injector.
    void SetUp() override {
        InventoryFixture::SetUp();
        opening = in.getInstance<NtfApplyItemEffect>()->add(
            [this](const std::shared_ptr<InventoryItemAsset>& item) {
                // The signal fires for used items of other kinds too; for those the cast gives
                // null and nothing is rolled.
                const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item);
                if (!chest) return;
                const RandomUtils roller(*in.getInstance<platform::core::Random>());
                for (const auto& pick : roller.getDrop(*chest->dropAssetList(), 0))
                    items()->addItem(*pick->id(), pick->count());
            });
    }
    void TearDown() override {
        // Disconnects before the base fixture is taken down, since the listener uses `in` and
        // items().
        opening.reset();
        InventoryFixture::TearDown();
    }

    std::shared_ptr<DropAssetList> listOf(const std::string& chest) {
        return items()->getItemsInChestList(chest);
    }
    // The drop list of one entry, as a room or an exchange point holds it.
    std::shared_ptr<DropAssetList> dropList(const std::string& entries) {
        return std::make_shared<DropAssetList>(std::make_shared<AssetEnvironment>("common", nullptr),
                                               Value::fromJson(R"({"dropItem": )" + entries + "}"));
    }
    // Wraps one JSON object into a list and takes its only entry. The text must describe exactly
    // one entry: front() needs a list that is not empty, and the cast gives null for another type.
    DropAssetList::Entry entry(const std::string& json) {
        return std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(
            dropList("[" + json + "]")->list().front());
    }
    // Keeps order and duplicates, so comparisons also catch an item listed twice.
    static std::vector<std::string> ids(const std::vector<std::shared_ptr<InventoryItemAsset>>& list) {
        std::vector<std::string> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(*item->id());
        return out;
    }
};

}  // namespace

TEST_F(ItemsDropTest, ADropAddsEachPickWithTheCountBuffAndFriendPower) {
    const auto list =
        dropList(R"([{"name": "salt", "count": 2, "chance": 100}, {"name": "gem", "weight": 1}])");
    // Runs before any buff is mapped, so the plain counts apply: 2 for salt, and 1 for gem, which
    // names no count.
    items()->addDrop(*list);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"drop items/salt.png 1", "added salt 2",
                                                     "drop items/gem.png 1", "added gem 1"}));
    // The "count_item_drop" power is read from the buffs when they are mapped, cut to a whole number.
    const auto powers = std::make_shared<FixedPowers>();
    // Set before the mapping because the power is read at that moment; a later change would not be
    // seen.
    powers->power = 2.7;
    in.map<DropBuffPower>().toValue(powers);
    items()->addDrop(*list, 0, 1);
    // The second drop adds base count, buff and friend power: 2 + 2 + 1 = 5 salt and 1 + 2 + 1 = 4
    // gems, with 2.7 cut to 2.
    EXPECT_EQ(items()->getItemCount("salt"), 2 + 5);
    EXPECT_EQ(items()->getItemCount("gem"), 1 + 4);
}

TEST_F(ItemsDropTest, LockedItemsNeverDropNorShow) {
    const auto list =
        dropList(R"([{"name": "sealed", "chance": 100, "weight": 5}, {"name": "salt", "weight": 1}])");
    // "sealed" has both a chance and a weight, so the lock has to keep it out of both rolls. Salt
    // stops rising at 10, which is why twenty rounds do not give 20.
    for (int i = 0; i < 20; ++i) items()->addDrop(*list);
    EXPECT_EQ(items()->getItemCount("sealed"), 0);
    EXPECT_EQ(items()->getItemCount("salt"), 10) << "the weighted pick falls on what is left";
    EXPECT_TRUE(ids(items()->getDropList(list, true)) == std::vector<std::string>{"salt"});
    // Unlocked, it drops and shows.
    items()->lockItem("sealed", false);
    items()->addDrop(*list);
    // The chance of 100 guarantees one, and the weighted roll may pick it again, so only a lower
    // bound is certain.
    EXPECT_GE(items()->getItemCount("sealed"), 1);
    EXPECT_EQ(ids(items()->getDropList(list)), (std::vector<std::string>{"sealed", "salt"}));
}

TEST_F(ItemsDropTest, AnAutoChestShowsAsItselfOrAsItsContentsCountedPerRepetition) {
    const auto chest = entry(R"({"name": "chest_auto", "count": 2})");
    // With chests shown as themselves, the entry's count of 2 becomes two list elements, and the
    // three output maps may be null.
    EXPECT_EQ(ids(items()->getDisplayedAssetList(chest, {}, nullptr, nullptr, nullptr, true)),
              (std::vector<std::string>{"chest_auto", "chest_auto"}));

    ItemsController::DisplayCounts counts;
    ItemsController::DisplayShares chances;
    ItemsController::DisplayShares weights;
    EXPECT_EQ(ids(items()->getDisplayedAssetList(chest, {}, &counts, &chances, &weights)),
              (std::vector<std::string>{"salt", "lamp", "gem"}));
    // Counts are multiplied by the two chests: salt 2 * 2 = 4, lamp 1 * 2 = 2, gem 4 * 2 = 8.
    // Chances and weights are taken from the entries as they stand, with 0 where an entry has
    // none.
    EXPECT_EQ(counts, (ItemsController::DisplayCounts{{"salt", 4}, {"lamp", 2}, {"gem", 8}}));
    EXPECT_EQ(chances, (ItemsController::DisplayShares{{"salt", 100}, {"lamp", 30}, {"gem", 0}}));
    EXPECT_EQ(weights, (ItemsController::DisplayShares{{"salt", 0}, {"lamp", 2}, {"gem", 1}}));

    // A chest that is not "auto" shows nothing unless chests are shown.
    EXPECT_TRUE(items()->getDisplayedAssetList(entry(R"({"name": "chest_shut"})")).empty());
    // The list handed in grows: what it holds is not added twice.
    const auto salt = items()->getItemAsset("salt");
    EXPECT_EQ(ids(items()->getDisplayedAssetList(chest, {salt})),
              (std::vector<std::string>{"salt", "lamp", "gem"}));
}

TEST_F(ItemsDropTest, OnlyItemsThePlayerCouldReceiveAreShown) {
    struct Case {
        const char* id;
        bool shown;
    };
    for (const Case& c : {Case{"salt", true}, Case{"hidden", false}, Case{"bare", false}, Case{"rare", false},
                          Case{"sealed", false}, Case{"ghost", false}, Case{"soft", false}}) {
        ItemsController::DisplayCounts counts;
        // The entry names neither chance nor weight, so what is shown here depends on the item
        // alone. An item filtered out must leave no count behind either.
        const auto list =
            items()->getDisplayedAssetList(entry(std::string(R"({"name": ")") + c.id + R"("})"), {}, &counts);
        EXPECT_EQ(list.size(), c.shown ? 1u : 0u) << c.id;
        EXPECT_EQ(counts.size(), c.shown ? 1u : 0u) << c.id;
    }
}

TEST_F(ItemsDropTest, AChestsCountOfAnItemComesFromItsChanceEntriesOnly) {
    EXPECT_EQ(items()->getItemsCountByNameInChest("chest_auto", "salt"), 2);
    // Lamp also has a weight, but its chance is enough for its count to be used.
    EXPECT_EQ(items()->getItemsCountByNameInChest("chest_auto", "lamp"), 1);
    EXPECT_EQ(items()->getItemsCountByNameInChest("chest_auto", "gem"), 0) << "a weight-only entry";
    EXPECT_EQ(items()->getItemsCountByNameInChest("salt", "salt"), 0) << "no chest";
    // Null, not an empty list, stands for "no chest", so callers must check before they read it.
    EXPECT_EQ(items()->getItemsInChestList("salt"), nullptr);
    EXPECT_EQ(items()->getItemsInChestList("ghost"), nullptr);
    ASSERT_NE(listOf("chest_auto"), nullptr);
    EXPECT_EQ(listOf("chest_auto")->list().size(), 3u);
}

TEST_F(ItemsDropTest, AGuaranteedChestIsGivenAgainOnlyUntilTheInventoryGrows) {
    items()->addDrop(*dropList(R"([{"name": "chest_lucky", "chance": 100}])"));
    // Exactly 1, because repetition stops as soon as an opening has raised the total. The chest
    // itself is used up at once and stays at 0.
    EXPECT_EQ(items()->getItemCount("salt"), 1);
    EXPECT_EQ(items()->getItemCount("chest_lucky"), 0);
    takeHeard();

    // Held at its limit, or above the player's level, the chest is not given at all.
    items()->addItem("chest_kept", 1);
    takeHeard();
    // Taken after chest_kept is added, so that the chest already held is part of the total
    // compared below.
    const int64_t total = items()->inventoryTotal();
    std::vector<std::string> errors;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Error) errors.push_back(line);
    });
    items()->addDrop(
        *dropList(R"([{"name": "chest_kept", "chance": 100}, {"name": "chest_high", "chance": 100}])"));
    // Puts the sink back before `errors` goes out of scope, as the lambda holds a reference to it.
    platform::core::Log::setSink({});
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(items()->inventoryTotal(), total);
    EXPECT_EQ(errors, std::vector<std::string>{}) << "no repetition is tried";
}

TEST_F(ItemsDropTest, AGuaranteedChestThatCannotRaiseTheTotalStopsAtTheCapWithOneReport) {
    devserver::DevServer server;
    server.start();
    const NoContext context;
    platform::runtime::WebClient web(*loop);
    // The sender is built from this test's local server, context and client, so its mapping is
    // removed again at the end, while they still exist.
    in.map<ErrorReportSender>().toValue(std::make_shared<ErrorReportSender>(web, context, server.url()));

    const int32_t soft = items()->getItemCount("soft");
    items()->addDrop(*dropList(R"([{"name": "chest_gold", "chance": 100}])"));
    const auto said = takeHeard();
    EXPECT_EQ(std::count(said.begin(), said.end(), "added chest_gold 1"),
              ItemsController::GUARANTEED_REPEATS);
    // Each opening pays 10 soft currency, which does not count toward the inventory total, so the
    // total never grows and only the cap ends the repetition.
    EXPECT_EQ(items()->getItemCount("soft"), soft + 10 * ItemsController::GUARANTEED_REPEATS);
    // The report travels over the event loop, so the loop must turn before the server can have
    // received it.
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return !server.reports().empty(); }));
    ASSERT_EQ(server.reports().size(), 1u);
    EXPECT_NE(std::string(server.reports()[0]["body"]).find("chest_gold"), std::string::npos);
    in.unmap<ErrorReportSender>();
}
