/*
 * Runs layouts over plain quads and compares the positions, sizes and visible indices they give
 * with figures worked out by hand. A test configures a layout, hands it raw item pointers with or
 * without a box, and reads the outcome back from the same quads, because a layout writes to the
 * items themselves. Virtual layouts are also asked which indices a scrolled view port shows, with
 * a typical item giving the size of entries that have no object. The closing tests drive a group
 * that lays out its own children and parse alignment and policy names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/AnchorLayout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollPolicy.h"
#include "platform/controls/SlideShowLayout.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/WaterfallLayout.h"
#include "platform/display/Quad.h"

using namespace platform::controls;
using platform::display::DisplayObject;
using platform::display::Quad;

namespace {

// Quads of the given sizes and the raw pointers a layout takes.
struct Items {
    // The owners of the items. `raw` borrows from them, so an Items must outlive the layout calls
    // it is passed to.
    std::vector<std::shared_ptr<Quad>> quads;
    std::vector<DisplayObject*> raw;
    explicit Items(const std::vector<std::pair<float, float>>& sizes) {
        for (auto [w, h] : sizes) {
            quads.push_back(std::make_shared<Quad>(w, h));
            raw.push_back(quads.back().get());
        }
    }
    // Reads `quads`, not `raw`: an item that a test inserts into `raw` alone goes through the
    // layout but does not appear here.
    std::vector<std::pair<float, float>> positions() const {
        std::vector<std::pair<float, float>> out;
        for (const auto& q : quads) out.emplace_back(q->x(), q->y());
        return out;
    }
};

using Positions = std::vector<std::pair<float, float>>;

// Sets the explicit size only; the other bounds keep their defaults.
ViewPortBounds box(float width, float height) {
    ViewPortBounds bounds;
    bounds.explicitWidth = width;
    bounds.explicitHeight = height;
    return bounds;
}

// An item that a layout must leave out.
class Excluded : public Quad, public ILayoutItem {
public:
    // At 50x50 it is taller than the items it is mixed with, so counting it by mistake would
    // change the measured height as well as the width.
    Excluded() : Quad(50, 50) {}
    bool includeInLayout() const override { return false; }
};

}  // namespace

TEST(LinearLayoutTest, PlacesRunsWithGapsPaddingsAndAlignments) {
    struct Case {
        const char* name;
        bool horizontal;
        HorizontalAlign h;
        VerticalAlign v;
        // In item order: the 20x10 one first, then the 40x30 one.
        Positions expected;
    };
    // Items 20x10 and 40x30 in a 200x100 box, gap 5, paddings top 1, right 2, bottom 3, left 4.
    const Case cases[] = {
        // Run 4+20+5+40+2 = 71 of 200: centred, it starts at 4 + (200-71)/2; across, centred in 96.
        {"row centred", true, HorizontalAlign::Center, VerticalAlign::Middle, {{68.5f, 44}, {93.5f, 34}}},
        {"row left top", true, HorizontalAlign::Left, VerticalAlign::Top, {{4, 1}, {29, 1}}},
        {"row right bottom", true, HorizontalAlign::Right, VerticalAlign::Bottom, {{133, 87}, {158, 67}}},
        // Run 1+10+5+30+3 = 49 of 100; across the 194 between the paddings.
        {"column centred", false, HorizontalAlign::Center, VerticalAlign::Middle, {{91, 26.5f}, {81, 41.5f}}},
        {"column left top", false, HorizontalAlign::Left, VerticalAlign::Top, {{4, 1}, {4, 16}}},
    };
    // Layout and items are made anew for each case, so no position or setting carries over. In
    // "row right bottom" the run ends at 200-2 = 198 and is 65 long, hence x = 133 and 133+20+5 =
    // 158; the bottoms meet at 100-3 = 97, hence y = 87 and 67.
    for (const Case& c : cases) {
        Items items({{20, 10}, {40, 30}});
        std::shared_ptr<LinearLayout> layout;
        if (c.horizontal)
            layout = std::make_shared<HorizontalLayout>();
        else
            layout = std::make_shared<VerticalLayout>();
        layout->setGap(5);
        // The order is top, right, bottom, left. All four differ, so two sides swapped in a layout
        // would show in the positions.
        layout->paddings() = {1, 2, 3, 4};
        layout->setHorizontalAlign(c.h);
        layout->setVerticalAlign(c.v);
        const ViewPortBounds bounds = box(200, 100);
        layout->layout(items.raw, &bounds);
        EXPECT_EQ(items.positions(), c.expected) << c.name;
    }
}

TEST(LinearLayoutTest, MeasuresWithoutABoxJustifiesAndSkipsExcludedItems) {
    Items items({{20, 10}, {40, 30}});
    auto excluded = std::make_shared<Excluded>();
    excluded->setPosition(7, 7);
    // Placed between the two quads: the expected x of 25 is 20 plus a single gap, so an excluded
    // item must not bring a second gap with it.
    items.raw.insert(items.raw.begin() + 1, excluded.get());
    HorizontalLayout layout;
    layout.setGap(5);
    // With no box the run measures itself: 20+5+40 = 65 wide and 30 high, the tallest item. The
    // shorter item is then centred in those 30, at y = 10.
    const LayoutBoundsResult result = layout.layout(items.raw);
    EXPECT_FLOAT_EQ(result.contentWidth, 65);
    EXPECT_FLOAT_EQ(result.contentHeight, 30);
    EXPECT_EQ(items.positions(), (Positions{{0, 10}, {25, 0}}));
    EXPECT_FLOAT_EQ(excluded->x(), 7);

    // Justify resizes the items, where the other alignments only move them: both take the full 50
    // of the box.
    layout.setVerticalAlign(VerticalAlign::Justify);
    const ViewPortBounds bounds = box(100, 50);
    layout.layout(items.raw, &bounds);
    EXPECT_FLOAT_EQ(items.quads[0]->height(), 50);
    EXPECT_FLOAT_EQ(items.quads[1]->height(), 50);
}

TEST(LinearLayoutTest, VirtualisedCountsKeepTheirRoomAndVisibleIndicesFollowTheScroll) {
    // Passed by address and not itself laid out; it has to live as long as the layout may measure
    // with it.
    Quad typical(100, 30);
    VerticalLayout layout;
    layout.setTypicalItem(&typical);
    layout.setVerticalAlign(VerticalAlign::Top);
    layout.setBeforeVirtualizedItemCount(3);
    layout.setAfterVirtualizedItemCount(6);
    Items items({{100, 30}});
    const LayoutBoundsResult result = layout.layout(items.raw);
    // Three absent items of 30 come before the only real one, so it starts at 90; 3+1+6 items make
    // 300.
    EXPECT_FLOAT_EQ(items.quads[0]->y(), 90);
    EXPECT_FLOAT_EQ(result.contentHeight, 300);

    // The arguments are scroll x, scroll y, view width, view height and item count. At 45 the view
    // covers 45 to 135, which cuts row 1 (30 to 60) and row 4 (120 to 150), and both count as
    // visible. At 1480 only the last of 50 rows, 1470 to 1500, is left, and the indices stop at
    // 49.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 0, 100, 90, 50), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 45, 100, 90, 50), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(0, 1480, 100, 90, 50), (std::vector<int>{49}));
}

TEST(TiledRowsLayoutTest, FillsRowsOfEqualTilesAndPagesAcross) {
    // Five items of up to 40x20 in a 100x50 box, gap 10: two tiles a row, two rows a page.
    Items items({{40, 20}, {30, 20}, {40, 10}, {40, 20}, {40, 20}});
    TiledRowsLayout layout;
    layout.setUseSquareTiles(false);
    layout.setGap(10);
    layout.setTileVerticalAlign(VerticalAlign::Top);
    layout.setHorizontalAlign(HorizontalAlign::Left);
    layout.setVerticalAlign(VerticalAlign::Top);
    const ViewPortBounds bounds = box(100, 50);
    LayoutBoundsResult result = layout.layout(items.raw, &bounds);
    // Tiles are 40x20, the largest width and height among the items. The 30 wide item is centred
    // across its tile, 50+5 = 55, while the 10 high one stays at the top of its tile. Three rows
    // and two gaps make the height of 80.
    EXPECT_EQ(items.positions(), (Positions{{0, 0}, {55, 0}, {0, 30}, {50, 30}, {0, 60}}));
    EXPECT_FLOAT_EQ(result.contentHeight, 80);

    layout.setPaging(TiledRowsLayout::Paging::Horizontal);
    result = layout.layout(items.raw, &bounds);
    // Two rows fill the page exactly, 20+10+20 = 50, so four tiles fit and the fifth opens a page
    // that starts one box width along.
    EXPECT_EQ(items.quads[4]->x(), 100);  // the second page
    EXPECT_EQ(items.quads[4]->y(), 0);
    EXPECT_FLOAT_EQ(result.contentWidth, 200);
    EXPECT_FLOAT_EQ(result.contentHeight, 50);
}

TEST(TiledRowsLayoutTest, SquareTilesAreTheDefaultAndTheGridIsCentred) {
    Items items({{40, 20}, {20, 20}});
    // The tile side is the larger of 40 and 20. Down the box the row starts at (100-40)/2 = 30 and
    // a 20 high item sits 10 further in, giving y = 40.
    TiledRowsLayout layout;
    const ViewPortBounds bounds = box(100, 100);
    layout.layout(items.raw, &bounds);
    // One row of two 40x40 tiles (80 wide) centred in 100; items centred in their tiles.
    EXPECT_EQ(items.positions(), (Positions{{10, 40}, {60, 40}}));
}

TEST(TiledSingleRowLayoutTest, KeepsEveryTileInOneRow) {
    Items items({{40, 20}, {40, 20}, {40, 20}, {40, 20}});
    TiledSingleRowLayout layout;
    layout.setUseSquareTiles(false);
    layout.setHorizontalAlign(HorizontalAlign::Left);
    const ViewPortBounds bounds = box(100, 20);
    const LayoutBoundsResult result = layout.layout(items.raw, &bounds);
    // The box holds two and a half tiles, yet the row runs on past it to 160 and does not wrap.
    EXPECT_EQ(items.positions(), (Positions{{0, 0}, {40, 0}, {80, 0}, {120, 0}}));
    EXPECT_FLOAT_EQ(result.contentWidth, 160);
    Quad typical(40, 20);
    layout.setTypicalItem(&typical);
    // The view covers 50 to 150: tile 0 ended at 40, while tiles 1 and 3 are cut at the edges and
    // still count.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(50, 0, 100, 20, 10), (std::vector<int>{1, 2, 3}));
}

// Both columns are empty at first and the tie goes to the left one. After that the second column
// grows 40, 80, 110 with its gaps, and each time it is the shorter one, against 100.
TEST(WaterfallLayoutTest, PutsEachItemUnderTheShortestColumn) {
    Items items({{50, 100}, {50, 40}, {50, 30}, {50, 20}});
    WaterfallLayout layout;
    layout.setRequestedColumnCount(2);
    layout.setGap(10);
    layout.setHorizontalAlign(HorizontalAlign::Left);
    const LayoutBoundsResult result = layout.layout(items.raw);
    // Columns 0 and 60; the second column stays shorter until its items pass 100.
    EXPECT_EQ(items.positions(), (Positions{{0, 0}, {60, 0}, {60, 50}, {60, 90}}));
    EXPECT_FLOAT_EQ(result.contentHeight, 110);
    EXPECT_FLOAT_EQ(result.contentWidth, 110);

    // Without a requested count, as many columns as fit the width.
    layout.setRequestedColumnCount(0);
    // Three columns need 3*50+2*10 = 170 of the 180, a fourth would need 230. The last item goes
    // under the 30 high one, at 30+10 = 40.
    const ViewPortBounds bounds = box(180, 300);
    layout.layout(items.raw, &bounds);
    EXPECT_EQ(items.positions(), (Positions{{0, 0}, {60, 0}, {120, 0}, {120, 40}}));
}

TEST(SlideShowLayoutTest, GivesEachItemAPage) {
    Items items({{50, 40}, {100, 100}, {10, 10}});
    SlideShowLayout layout;
    layout.setUseVirtualLayout(false);
    const ViewPortBounds bounds = box(100, 100);
    const LayoutBoundsResult result = layout.layout(items.raw, &bounds);
    // A page is as large as the box and the item is centred in it: the third is at 200+(100-10)/2
    // = 245.
    EXPECT_EQ(items.positions(), (Positions{{25, 30}, {100, 0}, {245, 45}}));
    EXPECT_FLOAT_EQ(result.contentWidth, 300);
    EXPECT_FLOAT_EQ(result.contentHeight, 100);

    layout.setDirection(Direction::Vertical);
    layout.setHorizontalAlign(HorizontalAlign::Justify);
    layout.setVerticalAlign(VerticalAlign::Top);
    layout.paddings() = {5, 0, 0, 0};
    layout.layout(items.raw, &bounds);
    // Now the pages run downwards, each item 5 below the top of its own page: the padding applies
    // per page, not once for the show.
    EXPECT_EQ(items.positions(), (Positions{{0, 5}, {0, 105}, {0, 205}}));
    EXPECT_FLOAT_EQ(items.quads[2]->width(), 100);

    // An empty show is still one page long.
    EXPECT_FLOAT_EQ(layout.layout({}, &bounds).contentHeight, 100);
}

TEST(SlideShowLayoutTest, VirtualPagesAreCountedAndOnlyThoseInViewAreVisible) {
    Quad typical(100, 100);
    SlideShowLayout layout;
    layout.setTypicalItem(&typical);
    layout.setBeforeVirtualizedItemCount(2);
    layout.setAfterVirtualizedItemCount(1);
    Items items({{100, 100}});
    const ViewPortBounds bounds = box(100, 100);
    const LayoutBoundsResult result = layout.layout(items.raw, &bounds);
    // Two absent pages before the item put it at 200, and 2+1+1 pages make 400.
    EXPECT_FLOAT_EQ(items.quads[0]->x(), 200);
    EXPECT_FLOAT_EQ(result.contentWidth, 400);
    // At 200 the neighbours only touch the view port's edges and are left out; at 150 two pages
    // are each half in view.
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(200, 0, 100, 100, 4), (std::vector<int>{2}));
    EXPECT_EQ(layout.getVisibleIndicesAtScrollPosition(150, 0, 100, 100, 4), (std::vector<int>{1, 2}));
}

TEST(AnchorLayoutTest, TiesAnchoredItemsToTheBoxAndLeavesTheOthers) {
    Items items({{20, 10}, {20, 10}, {20, 10}, {20, 10}});
    AnchorLayout layout;
    AnchorLayoutData topRight, bottomLeft, stretched;
    topRight.top = 5;
    topRight.right = 10;
    // Zero is an anchor like any other and differs from one left unset: this item is tied to the
    // bottom edge, at 100-10 = 90.
    bottomLeft.bottom = 0;
    bottomLeft.left = 10;
    // Anchors on opposite sides fix the width too, 200-10-10 = 180. A verticalCenter of 0 means
    // the middle, (100-10)/2 = 45.
    stretched.left = stretched.right = 10;
    stretched.verticalCenter = 0;
    layout.setAnchors(items.quads[0], topRight);
    layout.setAnchors(items.quads[1], bottomLeft);
    layout.setAnchors(items.quads[2], stretched);
    items.quads[3]->setPosition(33, 44);
    const ViewPortBounds bounds = box(200, 100);
    layout.layout(items.raw, &bounds);
    EXPECT_EQ(items.positions(), (Positions{{170, 5}, {10, 90}, {10, 45}, {33, 44}}));
    EXPECT_FLOAT_EQ(items.quads[2]->width(), 180);
    layout.clearAnchors(items.quads[0].get());
    EXPECT_EQ(layout.anchorsOf(items.quads[0].get()), nullptr);
}

// Adding and removing children shows in the group's size at once, without invalidate: 10+4+20 =
// 34, then 20 once the first child is gone.
TEST(LayoutGroupTest, LaysOutChildrenAsTheyJoinAndMeasuresItself) {
    auto layout = std::make_shared<VerticalLayout>();
    layout->setGap(4);
    layout->setHorizontalAlign(HorizontalAlign::Left);
    LayoutGroup group(layout);
    auto a = group.addChild(std::make_shared<Quad>(30, 10));
    auto b = group.addChild(std::make_shared<Quad>(50, 20));
    EXPECT_FLOAT_EQ(group.width(), 50);
    EXPECT_FLOAT_EQ(group.height(), 34);
    EXPECT_FLOAT_EQ(b->y(), 14);
    group.removeChild(a.get());
    EXPECT_FLOAT_EQ(group.height(), 20);
    EXPECT_FLOAT_EQ(b->y(), 0);
    // A child that changes size is placed again after invalidate.
    group.addChildAt(a, 0);
    // The child is 40 high now, so the group becomes 40+4+20 = 64 and the second child moves to
    // 44.
    a->readjustSize(30, 40);
    group.invalidate();
    EXPECT_FLOAT_EQ(group.height(), 64);
    EXPECT_FLOAT_EQ(b->y(), 44);
    // An explicit size is the group's box.
    group.setSize(200, 100);
    layout->setVerticalAlign(VerticalAlign::Bottom);
    group.invalidate();
    EXPECT_FLOAT_EQ(group.height(), 100);
    // The run ends at the bottom of the explicit 100, not of its own measured 64, so the 20 high
    // child is at 80.
    EXPECT_FLOAT_EQ(b->y(), 80);
}

TEST(LayoutNamesTest, ParseTheNamesOfPacksAndFallBackOnUnknownOnes) {
    EXPECT_EQ(parseHorizontalAlign("left"), HorizontalAlign::Left);
    EXPECT_EQ(parseHorizontalAlign("justify"), HorizontalAlign::Justify);
    EXPECT_EQ(parseHorizontalAlign(""), HorizontalAlign::Center);
    // "middle" is a vertical name, so here it is unknown and the fallback passed in wins; without
    // one the result is Center.
    EXPECT_EQ(parseHorizontalAlign("middle", HorizontalAlign::Right), HorizontalAlign::Right);
    EXPECT_EQ(parseVerticalAlign("bottom"), VerticalAlign::Bottom);
    EXPECT_EQ(parseVerticalAlign("center"), VerticalAlign::Middle);
    EXPECT_EQ(parseScrollPolicy("off"), ScrollPolicy::Off);
    EXPECT_EQ(parseScrollPolicy("sometimes", ScrollPolicy::On), ScrollPolicy::On);
    // A name that is not recognised would come back as the one default, so all three surviving the
    // round trip shows that names and parser agree.
    for (ScrollPolicy policy : {ScrollPolicy::Auto, ScrollPolicy::On, ScrollPolicy::Off})
        EXPECT_EQ(parseScrollPolicy(scrollPolicyName(policy)), policy);
}
