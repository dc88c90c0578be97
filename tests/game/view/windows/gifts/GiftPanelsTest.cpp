/*
 * Checks the paging arithmetic of the gift panels, the walk that picks the sendable activators,
 * and which rows a panel creates, keeps or removes as it moves. The static calculations are called
 * directly with plain numbers. The drawing tests go through CountingPanel, which supplies named
 * entries and records each row the base panel asks for, while GiftPanelTest gives it a window to
 * draw in and a juggler. A panel has to be created on that window before it is moved or searched,
 * and the counters are reset between steps so that each check covers one move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/gifts/GiftPanels.h"
#include "game/view/windows/gifts/GiftsWindowMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowMediator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Injector.h"

using namespace game;

namespace {

// Each call builds a new environment, so no two assets in a test share one.
std::shared_ptr<AssetEnvironment> environment() {
    return std::make_shared<AssetEnvironment>("", nullptr);
}

std::shared_ptr<InventoryItemAsset> item(const std::string& json) {
    return std::make_shared<InventoryItemAsset>(environment(), platform::core::Value::fromJson(json));
}

// An item without an id is listed as "?", so it shows up as a readable mismatch in the comparison.
// The order of the input is kept, because the tests check order as well as membership.
std::vector<std::string> names(const std::vector<std::shared_ptr<InventoryItemAsset>>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& one : items) out.push_back(one->id().value_or("?"));
    return out;
}

// The smallest entry a panel can hold. Its search value is its name, which is also how
// CountingPanel records for which entry a row was made.
struct Named : ISearchable {
    explicit Named(std::string name_) : name(std::move(name_)) {}
    std::string valueToSearch() const override { return name; }
    std::string name;
};

// A panel of `count` named entries whose rows are plain sprites; it counts the rows made.
class CountingPanel final : public BaseGiftPanelImpl {
public:
    // The area name must match the one GiftPanelTest gives its container. _count is set only after
    // the base constructor has returned, so the entries cannot be built during construction; the
    // tests get them through create.
    CountingPanel(size_t count, int perRow, int rowsPerPage)
        : BaseGiftPanelImpl({"test_panel", "list_area", perRow, rowsPerPage, 100, 50, 1, 11}),
          _count(count) {}
    int made = 0;
    // Search values in the order the entries were drawn; it grows in step with `made`, but each is
    // reset on its own by the tests.
    std::vector<std::string> madeFor;

protected:
    Entries buildEntries(platform::mvc::Injector&) override {
        Entries entries;
        for (size_t i = 0; i < _count; ++i)
            entries.push_back(std::make_shared<Named>("entry " + std::to_string(i)));
        return entries;
    }
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) override {
        // Called once per entry, not once per line of the list: a full line of five entries adds
        // five.
        ++made;
        madeFor.push_back(entry->valueToSearch());
        return std::make_shared<platform::display::Sprite>();
    }

private:
    size_t _count;
};

std::vector<int> rowNumbers(const BaseGiftPanelImpl& panel) {
    std::vector<int> out;
    for (const auto& row : panel.drawnRows()) out.push_back(row.number);
    return out;
}

// The area is added to the window under the name the panel is told to use. The juggler is a member
// of the fixture and is handed out as a raw pointer, so it has to outlive its use by
// TweenAnimationUtils.
struct GiftPanelTest : ::testing::Test {
    platform::display::Juggler juggler;
    platform::mvc::Injector injector;
    platform::display::DisplayObjectContainer window;
    std::shared_ptr<platform::display::DisplayObjectContainer> area =
        std::make_shared<platform::display::DisplayObjectContainer>();
    void SetUp() override {
        TweenAnimationUtils::useJuggler(&juggler);
        area->setName("list_area");
        window.addChild(area);
    }
    // Runs before the fixture's members are destroyed, so the shared pointer to the juggler is
    // cleared while the juggler still exists.
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }
};

}  // namespace

// The walk over the activators stops for good at the first item without a currency and
// passes over chests, locked items and items above the player's level.
TEST(SendsGiftPanel, TheWalkStopsAtTheFirstItemWithoutACurrency) {
    const auto a = item(R"({"name": "a", "price": 5, "currency": "soft"})");
    const auto b = item(R"({"name": "b", "price": 3, "currency": "hard"})");
    const auto none = item(R"({"name": "none_priced"})");
    const auto after = item(R"({"name": "after", "price": 5, "currency": "soft"})");
    const auto high = item(R"({"name": "high", "price": 5, "currency": "soft", "unlockLevel": 4})");
    const auto locked = item(R"({"name": "locked", "price": 5, "currency": "soft", "locked": true})");
    const auto chest = std::make_shared<ChestItemAsset>(
        environment(),
        platform::core::Value::fromJson(R"({"name": "chest", "price": 5, "currency": "soft"})"));
    // "after" would qualify by itself, being priced, unlocked and within level 1, yet it is left
    // out because the walk has already ended at "none_priced".
    EXPECT_EQ(names(SendsGiftPanelImpl::sendable({a, b, none, after}, 1)),
              (std::vector<std::string>{"a", "b"}));
    // At level 3 the item unlocked at 4 is passed over, and so are the chest and the locked item
    // although both have a price and a currency. "b" behind them is still reached.
    EXPECT_EQ(names(SendsGiftPanelImpl::sendable({a, high, chest, locked, b}, 3)),
              (std::vector<std::string>{"a", "b"}));
    // A level equal to the unlock level is enough: 4 against 4 lets "high" in, and it keeps its
    // place in front.
    EXPECT_EQ(names(SendsGiftPanelImpl::sendable({high, a}, 4)), (std::vector<std::string>{"high", "a"}));
}

TEST(GiftPanelPaging, ContentHeightRestingPageAndCounters) {
    // Ten activators are two rows of five, eleven three: the list grows by half a page.
    EXPECT_FLOAT_EQ(BaseGiftPanelImpl::contentHeight(10, 5, 2, 500), 500);
    // Each row is 500 / 2 = 250 high, and the eleventh entry opens a third row: 3 * 250 = 750.
    EXPECT_FLOAT_EQ(BaseGiftPanelImpl::contentHeight(11, 5, 2, 500), 750);
    EXPECT_FLOAT_EQ(BaseGiftPanelImpl::contentHeight(0, 1, 3, 414), 0);
    // With one entry per row, a row is 414 / 3 = 138 high, and four of them make 552, more than
    // one page.
    EXPECT_FLOAT_EQ(BaseGiftPanelImpl::contentHeight(4, 1, 3, 414), 552);
    // A rest is rounded to the nearest row.
    const struct {
        // Rows are 250 high here, so the switch from row 0 to row 1 lies at 125: 124 stays at 0
        // and 126 goes to 1. 740 / 250 is 2.96, which gives 3.
        float position;
        int page;
    } rests[] = {{0, 0}, {124, 0}, {126, 1}, {250, 1}, {740, 3}};
    for (const auto& rest : rests)
        EXPECT_EQ(BaseGiftPanelImpl::restingPage(rest.position, 2, 500), rest.page);
    EXPECT_EQ(GiftsWindowMediator::counterText(3), "3/15");
    EXPECT_FLOAT_EQ(InviteFriendsWindowMediator::contentHeight(0), 0);
    EXPECT_FLOAT_EQ(InviteFriendsWindowMediator::contentHeight(7), 700);
    // An eighth friend adds no height, so the list grows by whole rows and not by entries.
    EXPECT_FLOAT_EQ(InviteFriendsWindowMediator::contentHeight(8), 700);
}

// A step of one row on a two-row page swaps one row; any other move draws the page anew.
TEST_F(GiftPanelTest, AOneRowStepOnATwoRowPageSwapsOneRow) {
    // 23 entries at five per row make four full rows and a last one of three. The first page takes
    // rows 0 and 1, hence ten sprites.
    CountingPanel panel(23, 5, 2);
    panel.create(window, injector, nullptr);
    EXPECT_EQ(rowNumbers(panel), (std::vector<int>{0, 1}));
    EXPECT_EQ(panel.made, 10);

    panel.made = 0;
    panel.drawFrom(1);
    EXPECT_EQ(rowNumbers(panel), (std::vector<int>{1, 2}));
    EXPECT_EQ(panel.made, 5) << "one row created";
    // Five sprites came with row 2 and five left with row 0, so the content is back at ten;
    // fifteen would mean the old row stayed.
    EXPECT_EQ(panel.scroller()->content().numChildren(), 10) << "one row removed";
}

TEST_F(GiftPanelTest, AJumpOrAThreeRowPageRedrawsEveryRow) {
    CountingPanel twoRows(23, 5, 2);
    twoRows.create(window, injector, nullptr);
    twoRows.made = 0;
    twoRows.drawFrom(3);
    EXPECT_EQ(rowNumbers(twoRows), (std::vector<int>{3, 4}));
    // Row 3 holds entries 15 to 19 and row 4 entries 20 to 22, which is 5 + 3.
    EXPECT_EQ(twoRows.made, 8) << "the last row holds three";

    CountingPanel threeRows(10, 1, 3);
    threeRows.create(window, injector, nullptr);
    threeRows.made = 0;
    threeRows.drawFrom(1);
    EXPECT_EQ(rowNumbers(threeRows), (std::vector<int>{1, 2, 3}));
    // Rows 1 and 2 were on the page already, but with three rows per page even a single step
    // creates them again: three rows made, not one.
    EXPECT_EQ(threeRows.made, 3);
}

// A search made while the list was scrolled down shows the first page of the result,
// and paging on from there draws the result's following rows.
TEST_F(GiftPanelTest, ASearchAfterScrollingShowsTheResultFromItsTop) {
    CountingPanel panel(30, 5, 2);
    panel.create(window, injector, nullptr);
    panel.drawFrom(1);
    panel.drawFrom(2);
    std::vector<std::shared_ptr<ISearchable>> found;
    found.reserve(12);
    // Twelve results fill rows 0 and 1 and leave two entries for row 2.
    for (int i = 0; i < 12; ++i) found.push_back(std::make_shared<Named>("found " + std::to_string(i)));
    panel.madeFor.clear();
    panel.showSearchResult(found);
    EXPECT_EQ(panel.currentPage(), 0);
    EXPECT_EQ(rowNumbers(panel), (std::vector<int>{0, 1}));
    // Stops the test on a wrong size, since front() on an empty vector is undefined.
    ASSERT_EQ(panel.madeFor.size(), 10u);
    EXPECT_EQ(panel.madeFor.front(), "found 0");

    panel.madeFor.clear();
    panel.drawFrom(1);
    EXPECT_EQ(rowNumbers(panel), (std::vector<int>{1, 2}));
    // Row 1 is kept from the first page, so only the two entries of row 2 are made, and they come
    // from the result and not from the original thirty.
    EXPECT_EQ(panel.madeFor, (std::vector<std::string>{"found 10", "found 11"}));
}

// An empty list shows the panel's no-items text; a search that finds nothing does not.
TEST_F(GiftPanelTest, TheNoItemsTextShowsOnlyForAPanelBuiltEmpty) {
    CountingPanel empty(0, 1, 3);
    empty.create(window, injector, nullptr);
    ASSERT_NE(empty.noItemsText(), nullptr);
    EXPECT_EQ(empty.noItemsText()->width(), BaseGiftPanelImpl::NO_ITEMS_WIDTH);
    EXPECT_TRUE(empty.noItemsText()->format().bold);
    EXPECT_FLOAT_EQ(empty.noItemsText()->format().size, 36);

    CountingPanel full(5, 1, 3);
    full.create(window, injector, nullptr);
    // The panel was created with five entries, so no text was made then, and emptying the list by
    // a search does not add one.
    full.showSearchResult({});
    EXPECT_TRUE(full.drawnRows().empty());
    EXPECT_EQ(full.noItemsText(), nullptr);
}
