/*
 * Checks the measurement of the screen and the rules that turn sizes into scales and positions.
 * The ScreenUtils tests build a ViewPortRoot for each case and then ask static functions, so those
 * answers depend on a root being alive. The other tests pass their sizes as arguments and read the
 * result from the target's position, scale or shown size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/ScreenScale.h"
#include "game/model/windows/AlignedDisplayObject.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/view/utils/ContentMaxSideScale.h"
#include "game/view/utils/ScaleType.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::Rect;

TEST(ScreenUtils, TheViewPortsRatioIsRoundedToHundredthsAndClassed) {
    struct Case {
        int width, height;
        double ratio;
        bool standard, pad;
    };
    // The two classes are independent: 1.33 is both standard and pad, 1.6 is pad only and 2.0 is
    // neither.
    for (const Case& c : std::vector<Case>{{1920, 1080, 1.78, true, false},
                                           {1334, 750, 1.78, true, false},
                                           {2048, 1536, 1.33, true, true},
                                           {1280, 800, 1.6, false, true},
                                           {2160, 1080, 2.0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        test::ViewPortRoot root(c.width, c.height);
        // An exact comparison of doubles works because the ratio is rounded first: 1920 / 1080 is
        // about 1.7778 and 1334 / 750 about 1.7787, and both give 1.78.
        EXPECT_EQ(ScreenUtils::ratio(), c.ratio);
        EXPECT_EQ(ScreenUtils::isStandartRatio(), c.standard);
        EXPECT_EQ(ScreenUtils::isPadRatio(), c.pad);
    }
}

TEST(ScreenUtils, TheDevicesScreenGivesWidenessNotchAndInset) {
    struct Case {
        int width, height;
        bool wide;
        int notch;
    };
    // The expected notch follows the longer side, whichever way the screen is held: 48 for 1800,
    // 51 for 1920, 57 for 2160 and 62 for 2340. Wideness ignores the orientation too, while a
    // ratio of 1.8 is not yet wide.
    for (const Case& c : std::vector<Case>{{2160, 1080, true, 57},
                                           {1080, 2340, true, 62},
                                           {1800, 1000, false, 48},
                                           {1920, 1080, false, 51}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The view port is the same in each case, so the differing answers come from setScreen()
        // alone.
        test::ViewPortRoot root(1334, 750);
        root.setScreen({c.width, c.height, 40, 80});
        EXPECT_EQ(ScreenUtils::isWideScreen(), c.wide);
        EXPECT_EQ(ScreenUtils::notchSize(), c.notch);
        EXPECT_EQ(ScreenUtils::androidNothcArea(), 80);
    }
    // Each root ended with its pass of the loop, so none is alive here and the query throws
    // instead of giving a default.
    EXPECT_THROW(ScreenUtils::isWideScreen(), platform::core::Error) << "no application";
}

namespace {

// A window of the given layout bounds, placed by a rule.
class Aligned : public AlignedDisplayObject {
public:
    // The quad gives the sprite a real size, without which the full-screen case would have no
    // width or height to scale. It sits at the sprite's origin, so the corner in bounds reaches a
    // rule only through displayBounds().
    Aligned(const DisplayObjectAlign& align, Rect bounds) : _align(align), _bounds(bounds) {
        _object->addChild(std::make_shared<platform::display::Quad>(bounds.width, bounds.height));
    }
    platform::display::DisplayObject& displayObject() override { return *_object; }
    const DisplayObjectAlign& displayAlign() const override { return _align; }
    Rect displayBounds() const override { return _bounds; }
    BoundsChangedSignal& displayBoundsChanged() override { return _changed; }

private:
    std::shared_ptr<platform::display::Sprite> _object = std::make_shared<platform::display::Sprite>();
    // Held by reference, so the rule must outlive the window; the tests pass the shared constants
    // of DisplayObjectAlign.
    const DisplayObjectAlign& _align;
    Rect _bounds;
    BoundsChangedSignal _changed;
};

}  // namespace

TEST(DisplayObjectAlign, ScalesByTheHorizontalFactorAndPlacesByTheRule) {
    // The pair (1.5, 1.2) on a screen of 2000 x 900.
    const ScreenScale pair(1000, 750, 1500, 900);
    const Rect screen{0, 0, 2000, 900};
    struct Case {
        const DisplayObjectAlign& align;
        float x, y, scale;
    };
    // The centred x is (2000 - 800 x 1.5) / 2 = 400 and the centred y is (900 - 600 x 1.5) / 2 =
    // 0. The expected y of 180 equals 900 - 600 x 1.2, with the vertical factor, and the x of 600
    // equals (2000 - 800) / 2, with the unscaled width. NONE keeps the corner of the bounds.
    for (const Case& c : std::vector<Case>{{DisplayObjectAlign::CENTER, 400, 0, 1.5f},
                                           {DisplayObjectAlign::BOTTOM_CENTER, 400, 180, 1.5f},
                                           {DisplayObjectAlign::TOP_CENTER, 600, 0, 1.5f},
                                           {DisplayObjectAlign::NONE, 30, 40, 1.5f}}) {
        SCOPED_TRACE(c.align.name());
        Aligned window(c.align, Rect{30, 40, 800, 600});
        c.align.apply(window, screen, pair);
        EXPECT_FLOAT_EQ(window.displayObject().x(), c.x);
        EXPECT_FLOAT_EQ(window.displayObject().y(), c.y);
        EXPECT_FLOAT_EQ(window.displayObject().scaleX(), c.scale);
        EXPECT_FLOAT_EQ(window.displayObject().scaleY(), c.scale);
    }
    Aligned full(DisplayObjectAlign::FULL_SCREEN, Rect{30, 40, 800, 600});
    DisplayObjectAlign::FULL_SCREEN.apply(full, Rect{10, 10, 2000, 900}, pair);
    EXPECT_FLOAT_EQ(full.displayObject().width(), 2000);
    EXPECT_FLOAT_EQ(full.displayObject().height(), 900);
    EXPECT_EQ(full.displayObject().x(), 0) << "at the origin, not the rectangle's corner";
}

TEST(ScaleType, EachRuleScalesTheTargetFromTheSideRatios) {
    struct Case {
        const ScaleType& type;
        double screenW, screenH, contentW, contentH;
        float scaleX, scaleY;
    };
    // For 1000 x 800 over 2000 x 1000 the quotients are 0.5 and 0.8, so MAX gives 0.8 and MIN 0.5.
    // MAX_BY_SCREEN has no cap and takes each axis on its own, hence 2 and 1 for 500 x 800. FIT
    // also works per axis but is capped: 800 / 400 = 2 becomes 1.
    const std::vector<Case> cases{
        {ScaleType::MAX, 1000, 800, 500, 400, 1, 1},  // capped at 1
        {ScaleType::MAX, 1000, 800, 2000, 1000, 0.8f, 0.8f},
        {ScaleType::MAX_BY_SCREEN, 1000, 800, 500, 400, 2, 2},
        {ScaleType::MAX_BY_SCREEN, 1000, 800, 500, 800, 2, 1},
        {ScaleType::MIN, 1000, 800, 2000, 1000, 0.5f, 0.5f},
        {ScaleType::MIN, 1000, 800, 0, 400, 0, 0},
        {ScaleType::WIDTH, 1000, 800, 0, 400, 1, 1},  // the infinite quotient capped
        {ScaleType::HEIGHT, 1000, 800, 2000, 1600, 0.5f, 0.5f},
        {ScaleType::FIT, 1000, 800, 2000, 400, 0.5f, 1},
        {ScaleType::MIN_LANDSCAPE_MAX_PORTRAIT, 1000, 800, 2000, 1000, 0.5f, 0.5f},
        {ScaleType::MIN_LANDSCAPE_MAX_PORTRAIT, 800, 800, 1600, 3200, 0.5f, 0.5f},  // square: MAX
        {ScaleType::NO_SCALE, 1000, 800, 500, 400, 3, 3},
        {ScaleType::MAX_BY_SCREEN, 1000, 800, 0, 400, 3, 3},  // no scale to give: left
        {ScaleType::MAX, 0, 800, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.type() + " " + std::to_string(c.contentW) + " x " + std::to_string(c.contentH));
        platform::display::Sprite target;
        // No rule in the table computes a 3, so finding it afterwards shows that the scale was
        // left alone.
        target.setScale(3);
        c.type.apply(target, c.screenW, c.screenH, c.contentW, c.contentH);
        EXPECT_FLOAT_EQ(target.scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(target.scaleY(), c.scaleY);
    }
}

TEST(ContentMaxSideScale, MultipliesTheShownSizeByTheLargerRatioAndCompounds) {
    const ContentMaxSideScale rule;
    auto target = std::make_shared<platform::display::Sprite>();
    target->addChild(std::make_shared<platform::display::Quad>(100, 50));
    // The quotients are 400 / 200 = 2 and 100 / 100 = 1. The larger one is used for both sides, so
    // 100 x 50 becomes 200 x 100.
    rule.apply(*target, 400, 100, 200, 100);
    EXPECT_FLOAT_EQ(target->width(), 200);
    EXPECT_FLOAT_EQ(target->height(), 100);
    rule.apply(*target, 400, 100, 200, 100);
    EXPECT_FLOAT_EQ(target->width(), 400) << "on the current size";
    // The quotient is still 2, but the limit of 1.5 wins: 400 x 1.5 = 600.
    rule.apply(*target, 400, 100, 200, 100, 1.5);
    EXPECT_FLOAT_EQ(target->width(), 600) << "capped";
    rule.apply(*target, 400, 100, 0, 0);
    EXPECT_FLOAT_EQ(target->width(), 0) << "no finite ratio: collapsed";
    EXPECT_FLOAT_EQ(target->height(), 0);
}
