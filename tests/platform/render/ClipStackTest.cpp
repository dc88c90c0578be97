/*
 * Checks how a stack of float clip rectangles becomes one box of whole pixels, with each push
 * narrowing the box and each pop giving the previous one back.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/render/ClipStack.h"

using platform::render::ClipStack;
using platform::render::PixelBox;
using platform::render::Rect;

namespace {

void expectBox(const PixelBox& box, PixelBox expected) {
    EXPECT_EQ(box.x, expected.x);
    EXPECT_EQ(box.y, expected.y);
    EXPECT_EQ(box.width, expected.width);
    EXPECT_EQ(box.height, expected.height);
}

TEST(ClipStack, EdgesTakeThePixelsWhoseCentresTheyHold) {
    struct Case {
        Rect rect;
        PixelBox box;
    };
    // Pixel n has its centre at n + 0.5. In the third case x runs from 10.6 to 20.4 and holds the
    // centres 11.5 to 19.5, so 9 pixels from 11.
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{10.5f, 20.5f, 10, 10}, {10, 20, 10, 10}},  // an edge on a centre takes that pixel
        {{10.6f, 20.4f, 9.8f, 0.2f}, {11, 20, 9, 1}},
        {{5, 5, -3, 2}, {5, 5, 0, 2}},  // a negative size clips everything
    };
    for (const Case& c : cases) {
        ClipStack stack;
        stack.push(c.rect);
        expectBox(stack.current(), c.box);
    }
}

TEST(ClipStack, NestedClipsIntersectAndDisjointOnesAreEmpty) {
    ClipStack stack;
    stack.push({0, 0, 100, 100});
    stack.push({50, -10, 100, 30});
    // Across, 50 to 150 meets 0 to 100; down, -10 to 20 is cut at 0.
    expectBox(stack.current(), {50, 0, 50, 20});
    stack.push({200, 200, 10, 10});
    EXPECT_EQ(stack.current().width, 0);
    EXPECT_EQ(stack.current().height, 0);
    stack.pop();
    expectBox(stack.current(), {50, 0, 50, 20});
    stack.pop();
    stack.pop();
    EXPECT_TRUE(stack.empty());
    EXPECT_THROW(stack.pop(), platform::core::Error);
}

}  // namespace
