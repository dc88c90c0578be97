#include <gtest/gtest.h>

#include "game/view/tutorial/StackItemsMediator.h"

using game::StackItemsMediator;
namespace pd = platform::display;

namespace {

constexpr float VIEW_WIDTH = 1334;
constexpr float VIEW_HEIGHT = 750;

}  // namespace

// An item whose top is in the upper eighth of the view gets a flipped arrow at its centre;
// any other gets one a quarter of its height above its centre.
TEST(StepPlacement, ARoomItemNearTheTopGetsAFlippedArrowAtItsCentre) {
    struct Case {
        float top;
        bool flipped;
        float y;
    } cases[] = {{VIEW_HEIGHT / 8 - 1, true, 140}, {VIEW_HEIGHT / 8 + 1, false, 120}, {600, false, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        bool flipped = !c.flipped;
        const pd::Point at =
            StackItemsMediator::roomArrowPlace({100, 100, 60, 80}, c.top, VIEW_HEIGHT, flipped);
        EXPECT_EQ(flipped, c.flipped);
        EXPECT_FLOAT_EQ(at.x, 130);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
}

// A hint goes left of an arrow right of the view's middle, right of one left of it, above
// an arrow that is not flipped, and never outside the view.
TEST(StepPlacement, AHintSidesWithTheViewsMiddleAndStaysInsideTheView) {
    struct Case {
        const char* what;
        pd::Rect arrow;
        bool flipped;
        pd::Point expected;
    } cases[] = {
        {"left of the middle", {300, 400, 40, 40}, false, {340, 300}},
        {"right of the middle", {900, 400, 40, 40}, false, {700, 300}},
        {"flipped: not moved up", {300, 400, 40, 40}, true, {340, 400}},
        {"near the right edge", {1310, 400, 20, 40}, false, {1110, 300}},
        {"near the top", {300, 20, 40, 40}, false, {340, 0}},
        {"near the bottom", {300, 740, 40, 40}, true, {340, 650}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pd::Point at =
            StackItemsMediator::hintPlace(c.arrow, true, c.flipped, 200, 100, 1, VIEW_WIDTH, VIEW_HEIGHT, 0);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }
    // Against a plain object, the bubble stands left of and above it, clamped at 0.
    const pd::Point plain = StackItemsMediator::hintPlace({100, 50, 40, 40}, false, false, 120, 100, 1,
                                                          VIEW_WIDTH, VIEW_HEIGHT, 0);
    EXPECT_FLOAT_EQ(plain.x, 0);
    EXPECT_FLOAT_EQ(plain.y, 0);
}
