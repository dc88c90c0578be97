/*
 * Checks how a progress bar turns a value within a range into the width of its fill skin. The
 * fixture gives each test a fresh bar with known paddings, and the tests change range, value,
 * width or time, then read the skins back. The later tests cover the clamping of a changing range
 * and a tween that drives the value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/ProgressBar.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

using platform::controls::ProgressBar;
using platform::display::Quad;

namespace {

// A 200 by 20 bar with paddings 10 and 30 (160 points of fill) and quads for skins.
struct BarFixture : ::testing::Test {
    std::shared_ptr<ProgressBar> bar = std::make_shared<ProgressBar>(200, 20);
    std::shared_ptr<Quad> background = std::make_shared<Quad>(5, 5, 0x222222);
    std::shared_ptr<Quad> fill = std::make_shared<Quad>(5, 12, 0x00ff00);

    void SetUp() override {
        // With a height of 12 this leaves 4 points above and below in the 20 point bar.
        fill->setY(4);
        bar->setPaddingLeft(10);
        bar->setPaddingRight(30);
        bar->setBackgroundSkin(background);
        bar->setFillSkin(fill);
    }
};

}  // namespace

TEST_F(BarFixture, TheFillFollowsTheValueBetweenThePaddings) {
    struct Case {
        float minimum, maximum, value;
        float ratio;
        float fillWidth;  // 0: hidden
    };
    // For 15 in 10..20 the ratio is (15 - 10) / (20 - 10) = 0.5, and half of 160 is 80. Values
    // outside the range are clamped, so 2 of 0..1 fills everything.
    const Case cases[] = {
        {0, 1, 0.5f, 0.5f, 80}, {0, 4, 3, 0.75f, 120},  {0, 1, 1, 1, 160}, {0, 1, 2, 1, 160},
        {0, 1, -1, 0, 0},       {10, 20, 15, 0.5f, 80}, {5, 5, 5, 0, 0},  // an empty range shows nothing
    };
    for (const Case& c : cases) {
        // One bar serves every case, so the range is set before the value; otherwise the value
        // would be clamped to the previous case's range.
        bar->setMinimum(c.minimum);
        bar->setMaximum(c.maximum);
        bar->setValue(c.value);
        EXPECT_FLOAT_EQ(bar->ratio(), c.ratio) << c.value << " of " << c.minimum << ".." << c.maximum;
        EXPECT_EQ(fill->visible(), c.fillWidth > 0) << c.value;
        if (c.fillWidth > 0) {
            EXPECT_FLOAT_EQ(fill->width(), c.fillWidth) << c.value;
        }
        EXPECT_FLOAT_EQ(fill->x(), 10);
        EXPECT_FLOAT_EQ(fill->y(), 4);  // the fill keeps its own place across
    }
    EXPECT_FLOAT_EQ(background->width(), 200);
    EXPECT_FLOAT_EQ(background->height(), 20);
    EXPECT_EQ(bar->getChildIndex(background.get()), 0);
}

TEST_F(BarFixture, ResizingAndRangeChangesKeepTheValueInside) {
    bar->setMaximum(10);
    bar->setValue(8);
    bar->setMaximum(4);  // the value follows the shrinking range
    EXPECT_FLOAT_EQ(bar->value(), 4);
    bar->setMinimum(6);  // past the maximum: the maximum follows
    EXPECT_FLOAT_EQ(bar->maximum(), 6);
    EXPECT_FLOAT_EQ(bar->value(), 6);

    // The minimum comes down first, because a maximum of 1 would lie below the current minimum of
    // 6.
    bar->setMinimum(0);
    bar->setMaximum(1);
    bar->setValue(0.5f);
    bar->setWidth(60);
    EXPECT_FLOAT_EQ(bar->width(), 60);
    EXPECT_FLOAT_EQ(background->width(), 60);
    EXPECT_FLOAT_EQ(fill->width(), 10);  // half of 60 - 40
}

TEST_F(BarFixture, TweensAnimateTheValueByName) {
    platform::display::Juggler juggler;
    auto tween = std::make_shared<platform::display::Tween>(bar, 1.0);
    tween->animate("value", 1);
    juggler.add(tween);
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(fill->width(), 160);
}
