#include <memory>

#include "HeadlessScene.h"
#include "platform/display/BevelFilter.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/FilterChain.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

using namespace platform::display;
using namespace effectstest;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};

class Filters : public HeadlessScene {
protected:
    // A red 20 x 20 square at (22, 22): its edges are x = 22 and x = 42.
    std::shared_ptr<Quad> square(uint32_t color = 0xff0000) {
        auto q = stage.addChild(std::make_shared<Quad>(20, 20, color));
        q->setPosition(22, 22);
        return q;
    }
};

TEST_F(Filters, BlurSpreadsAnEdgeAndKeepsTheMiddle) {
    square(0xffffff)->setFilter(std::make_shared<BlurFilter>(4, 4));
    draw();
    EXPECT_TRUE(near(at(32, 32), {255, 255, 255, 255}));
    // Across the edge at x = 22 the pixels follow the gaussian's integral (sigma 2):
    // pixel 21 (centre 21.5) gets 40 %, pixel 22 60 %; the far side is dark.
    EXPECT_NEAR(at(20, 32)[0], 58, 6);
    EXPECT_NEAR(at(21, 32)[0], 102, 6);
    EXPECT_NEAR(at(22, 32)[0], 153, 6);
    EXPECT_NEAR(at(24, 32)[0], 228, 6);
    EXPECT_TRUE(near(at(10, 32), BLACK));
    // Only across: the top edge stays sharp.
    auto across = std::make_shared<BlurFilter>(4, 0);
    stage.getChildAt(0)->setFilter(across);
    draw();
    EXPECT_TRUE(near(at(32, 21), BLACK));
    EXPECT_TRUE(near(at(32, 22), {255, 255, 255, 255}));
    EXPECT_NEAR(at(22, 32)[0], 153, 6);
}

TEST_F(Filters, AWideBlurAtLowResolutionStillSpreads) {
    auto q = square(0xffffff);
    q->setFilter(std::make_shared<BlurFilter>(60, 60, 0.25f));
    draw();
    // Sigma 30 spreads the 20-pixel square thin: (erf share of +-10 px)^2 of white in
    // the middle, and still some light 26 pixels out.
    EXPECT_NEAR(at(32, 32)[0], 17, 4);
    EXPECT_NEAR(at(5, 32)[0], 12, 4);
}

TEST_F(Filters, ColourMatrixHelpersRecolour) {
    struct Case {
        const char* name;
        void (*adjust)(ColorMatrixFilter&);
        Pixel expected;  // of a (200, 100, 50) square
    };
    const Case cases[] = {
        {"grey", [](ColorMatrixFilter& f) { f.grey(); }, {125, 125, 125, 255}},
        {"brightness", [](ColorMatrixFilter& f) { f.adjustBrightness(0.2f); }, {251, 151, 101, 255}},
        {"contrast", [](ColorMatrixFilter& f) { f.adjustContrast(1); }, {255, 72, 0, 255}},
        {"black tint 0.8", [](ColorMatrixFilter& f) { f.tint(0x000000, 0.8f); }, {40, 20, 10, 255}},
        {"in order",
         [](ColorMatrixFilter& f) {
             f.adjustBrightness(-1);
             f.adjustBrightness(0.5f);
         },
         {72, 0, 0, 255}},
        {"offset in 0..255",
         [](ColorMatrixFilter& f) {
             f.setMatrix({0, 0, 0, 0, 10, 0, 0, 0, 0, 20, 0, 0, 0, 0, 30, 0, 0, 0, 1, 0});
         },
         {10, 20, 30, 255}},
    };
    auto q = square(0xc86432);
    for (const Case& c : cases) {
        auto filter = std::make_shared<ColorMatrixFilter>();
        c.adjust(*filter);
        q->setFilter(filter);
        draw();
        EXPECT_TRUE(near(at(30, 30), c.expected, 3)) << c.name;
        EXPECT_TRUE(near(at(10, 10), BLACK)) << c.name;
    }
}

TEST_F(Filters, GlowOutsideInsideAndKnockedOut) {
    auto q = square();
    auto glow = std::make_shared<GlowFilter>(0x00ff00, 1, 4, 1);
    glow->setStrength(2);
    q->setFilter(glow);
    draw();
    EXPECT_TRUE(near(at(32, 32), RED));
    EXPECT_GT(at(20, 32)[1], 100);  // green just outside the edge
    EXPECT_EQ(at(20, 32)[0], 0);
    EXPECT_TRUE(near(at(8, 32), BLACK));

    glow->setKnockout(true);
    draw();
    EXPECT_TRUE(near(at(32, 32), BLACK));
    EXPECT_GT(at(20, 32)[1], 100);

    glow->setKnockout(false);
    glow->setInner(true);
    draw();
    EXPECT_TRUE(near(at(32, 32), RED));  // the middle is far from every edge
    EXPECT_GT(at(23, 32)[1], 100);       // green just inside the edge
    EXPECT_TRUE(near(at(20, 32), BLACK));
}

TEST_F(Filters, AnAlphaAboveOneStrengthensTheGlow) {
    auto q = square();
    auto glow = std::make_shared<GlowFilter>(0x00ff00, 1, 4, 1);
    q->setFilter(glow);
    draw();
    const int plain = at(19, 32)[1];
    glow->setAlpha(3);
    draw();
    EXPECT_GT(at(19, 32)[1], plain + 40);
    EXPECT_TRUE(near(at(32, 32), RED));
}

TEST_F(Filters, DropShadowFallsAlongItsAngle) {
    auto q = square(0xffffff);
    auto shadow = std::make_shared<DropShadowFilter>(6, 0, 0xff0000, 1, 1, 1);  // to the right
    q->setFilter(shadow);
    draw();
    EXPECT_TRUE(near(at(32, 32), {255, 255, 255, 255}));
    EXPECT_GT(at(45, 32)[0], 200);
    EXPECT_EQ(at(45, 32)[1], 0);
    EXPECT_TRUE(near(at(19, 32), BLACK));  // nothing on the other side

    shadow->setHideObject(true);
    draw();
    EXPECT_TRUE(near(at(24, 32), BLACK));  // the object's own pixels left of the shadow
    EXPECT_TRUE(near(at(40, 32), RED));
}

TEST_F(Filters, ACachedOutputStaysUntilClearedAndFollowsTheObject) {
    auto q = square();
    auto matrix = std::make_shared<ColorMatrixFilter>();
    q->setFilter(matrix);
    matrix->cache();
    draw();
    EXPECT_TRUE(near(at(30, 30), RED));
    q->setColor(0x0000ff);
    draw();
    EXPECT_TRUE(near(at(30, 30), RED));  // still the cached picture
    q->setX(2);
    draw();
    EXPECT_TRUE(near(at(10, 30), RED));  // ... moved with the object
    EXPECT_TRUE(near(at(30, 30), BLACK));
    matrix->clearCache();
    draw();
    EXPECT_TRUE(near(at(10, 30), {0, 0, 255, 255}));
    // A changed parameter redraws too.
    matrix->grey();
    draw();
    EXPECT_TRUE(near(at(10, 30), {29, 29, 29, 255}, 3));
}

// A counter's label under a cached shadow: each new text shows, as it would unfiltered.
TEST_F(Filters, ACachedShadowOnATextFieldShowsEachNewText) {
    TextFormat look;
    look.font = "DejaVu Sans";
    look.size = 20;
    look.color = 0xffffff;
    look.horizontalAlign = HorizontalAlign::Left;
    auto field = stage.addChild(std::make_shared<TextField>(SIZE, 40, "i", look));
    auto shadow = std::make_shared<DropShadowFilter>(2, 0.78f, 0x000000, 1, 0.3f);
    field->setFilter(shadow);
    shadow->cache();
    // White ink right of the "i": only a longer text reaches there.
    const auto inkOnTheRight = [&] {
        int inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 24; x < SIZE; ++x) inked += at(x, y)[0] > 128;
        return inked;
    };
    draw();
    ASSERT_EQ(inkOnTheRight(), 0);
    field->setText("WWW");
    draw();
    EXPECT_GT(inkOnTheRight(), 20);
    field->setText("i");
    draw();
    EXPECT_EQ(inkOnTheRight(), 0);
}

TEST_F(Filters, AChainAppliesItsFiltersInOrderWithTheObjectsAlphaAndBlend) {
    auto q = square();
    auto recolour = std::make_shared<ColorMatrixFilter>();
    recolour->tint(0xffffff, 1);  // red becomes its luminance in white
    auto glow = std::make_shared<GlowFilter>(0x0000ff, 1, 4, 1);
    glow->setStrength(2);
    q->setFilter(std::make_shared<FilterChain>(std::vector<std::shared_ptr<FragmentFilter>>{recolour, glow}));
    q->setAlpha(0.5f);
    draw();
    EXPECT_TRUE(near(at(32, 32), {38, 38, 38, 255}, 3));  // 76 grey at half alpha
    EXPECT_GT(at(20, 32)[2], 50);
    EXPECT_EQ(at(20, 32)[0], 0);
}

TEST_F(Filters, GlowAndShadowAlphaAndBlurTween) {
    auto glow = std::make_shared<GlowFilter>(0x00ff00, 0, 2);
    Tween tween(glow, 1.0);
    tween.animate("alpha", 1);
    tween.animate("blur", 10);
    tween.advanceTime(0.5);
    EXPECT_FLOAT_EQ(glow->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(glow->blur(), 6);
    auto shadow = std::make_shared<DropShadowFilter>();
    EXPECT_TRUE(shadow->setNumericProperty("alpha", 0.25));
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.25f);
    EXPECT_TRUE(shadow->setNumericProperty("distance", 9));
    EXPECT_FALSE(shadow->setNumericProperty("nonsense", 1));
}

TEST_F(Filters, ABevelIsKeptButNotDrawn) {
    auto q = square();
    auto bevel = std::make_shared<BevelFilter>();
    bevel->distance = 3;
    q->setFilter(bevel);
    draw();
    EXPECT_TRUE(near(at(22, 22), RED));
    EXPECT_TRUE(near(at(21, 22), BLACK));
}

}  // namespace
