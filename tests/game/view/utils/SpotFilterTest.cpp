#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/SpotFilter.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using platform::display::Point;
using platform::display::Rect;

namespace {

using Texel = std::array<int, 3>;

class SpotFilterTest : public ::testing::Test {
protected:
    static constexpr int VIEW_W = 640;
    static constexpr int VIEW_H = 360;

    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }

    std::shared_ptr<SpotFilter> filter(unsigned width, unsigned height, double radius,
                                       uint32_t spotColor = 0xffffff, double spread = 0,
                                       uint32_t fillColor = 0, double backFillAlpha = 1) {
        return std::make_shared<SpotFilter>(surface.painter(), width, height, radius, false, spotColor,
                                            spread, fillColor, backFillAlpha);
    }
    // The colour of the spot's own picture at a point of it (in pixels from its corner).
    static Texel spotTexel(const SpotFilter& f, float x, float y) {
        const auto t = f.spot()->texture()->texelAt(x, y);
        EXPECT_EQ(t[3], 255) << "the spot's picture is opaque";
        return {t[0], t[1], t[2]};
    }
    static ::testing::AssertionResult near(const Texel& actual, const Texel& expected, int tolerance = 3) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(actual[i] - expected[i]) > tolerance)
                return ::testing::AssertionFailure()
                       << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") is not near ("
                       << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
        return ::testing::AssertionSuccess();
    }
    Texel shownAt(int x, int y) {
        const auto bytes = surface.painter().readPixels(x, y, 1, 1);
        return {bytes[0], bytes[1], bytes[2]};
    }

    test::ViewPortRoot root{VIEW_W, VIEW_H};
    platform::render::HeadlessSurface surface{VIEW_W, VIEW_H};
};

}  // namespace

TEST_F(SpotFilterTest, KeepsWholeRadiiAndTheTapSquareOfTheFirstRadius) {
    auto f = filter(400, 300, 100.9);
    EXPECT_EQ(f->spotRadius(), 100u);
    EXPECT_EQ(f->startRadius(), 100u);
    EXPECT_EQ(f->spot()->width(), 200);
    EXPECT_EQ(f->spot()->pivotX(), 100);
    EXPECT_FALSE(f->spot()->touchable());
    EXPECT_EQ(f->width(), 400);
    EXPECT_EQ(f->height(), 300);

    auto grown = filter(400, 300, 200);
    platform::display::Stage stage(VIEW_W, VIEW_H);
    stage.addChild(grown);
    grown->setPosition(50, 20);
    grown->update(100, 80);
    const auto oldSpot = grown->spot();
    grown->setSpotRadius(300);
    EXPECT_EQ(grown->spotRadius(), 300u);
    EXPECT_EQ(grown->startRadius(), 200u);
    EXPECT_NE(grown->spot(), oldSpot);
    EXPECT_EQ(grown->spot()->width(), 600);
    EXPECT_EQ(grown->spot()->x(), 0) << "the new spot starts at the origin until its owner puts it back";
    grown->update(100, 80);
    const Rect bounds = grown->spotGlobalBounds();
    EXPECT_EQ(bounds.width, 400);
    EXPECT_EQ(bounds.height, 400);
    EXPECT_EQ(bounds.x, 150 - 200);
    EXPECT_EQ(bounds.y, 100 - 200);
}

TEST_F(SpotFilterTest, TheSpreadKeepsThePureSpotColourAndTheRestBlendsIntoTheFillColour) {
    const Texel RED{255, 0, 0};
    const Texel BLUE{0, 0, 255};
    const Texel HALF{128, 0, 127};
    struct Case {
        double spread;
        float share;  // of the radius, from the centre
        Texel expected;
    };
    const std::vector<Case> cases{
        {0, 0, RED},    {0, 0.5f, HALF},  {0, 0.99f, BLUE},   {1, 0, RED},
        {1, 0.9f, RED}, {0.5, 0.4f, RED}, {0.5, 0.75f, HALF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("spread " + std::to_string(c.spread) + " at " + std::to_string(c.share));
        auto f = filter(300, 300, 100, 0xff0000, c.spread, 0x0000ff);
        EXPECT_TRUE(near(spotTexel(*f, 100 + 100 * c.share, 100), c.expected));
        EXPECT_TRUE(near(spotTexel(*f, 1, 1), BLUE)) << "the corners outside the circle show the fill colour";
    }
}

TEST_F(SpotFilterTest, ARedrawShowsTheSpotOverTheBlackBackFillAtItsAlpha) {
    platform::display::Stage stage(VIEW_W, VIEW_H, 0xffffff);
    auto f = stage.addChild(filter(200, 100, 20, 0x00ff00, 1, 0x0000ff));
    f->update(50, 50);
    stage.renderFrame(surface.painter());
    EXPECT_TRUE(near(shownAt(50, 50), {0, 255, 0}));
    EXPECT_TRUE(near(shownAt(150, 50), {0, 0, 0})) << "black, whatever the fill colour";
    EXPECT_TRUE(near(shownAt(300, 50), {255, 255, 255})) << "beyond the filter's own size";

    f->changeFillAlpha(0.5);
    f->update(150, 50);
    stage.renderFrame(surface.painter());
    EXPECT_TRUE(near(shownAt(50, 50), {128, 128, 128})) << "the old place is cleared";
    EXPECT_TRUE(near(shownAt(150, 50), {0, 255, 0}));
}

TEST_F(SpotFilterTest, ADragMovesByTheChangeOfPositionWithinTheViewPortAndTheTexture) {
    struct Case {
        std::string what;
        Point filterAt;
        Point spotAt;
        Point from, to;
        Point expected;
    };
    // A filter of 300 x 200 in a view port of 640 x 360.
    const std::vector<Case> cases{
        {"a plain drag", {0, 0}, {100, 100}, {10, 10}, {40, 30}, {130, 120}},
        {"past the texture's edges it stops on them", {0, 0}, {100, 100}, {10, 10}, {510, 160}, {300, 200}},
        {"off the view port on x moves y only", {-50, 0}, {100, 100}, {300, 100}, {200, 130}, {100, 130}},
        {"off the view port on y moves x only", {0, 200}, {100, 100}, {300, 100}, {320, 200}, {120, 100}},
    };
    platform::display::Stage stage(VIEW_W, VIEW_H);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = stage.addChild(filter(300, 200, 30));
        f->setPosition(c.filterAt.x, c.filterAt.y);
        f->updatePoint(c.spotAt);
        f->startMove(c.from);
        f->move(c.to);
        EXPECT_EQ(f->spot()->x(), c.expected.x);
        EXPECT_EQ(f->spot()->y(), c.expected.y);
        f->removeFromParent(true);
    }
}

TEST_F(SpotFilterTest, AMoveOutsideADragDoesNothingAndEachMoveCountsFromTheLast) {
    auto f = filter(300, 200, 30);
    f->update(100, 100);
    f->move({200, 200});
    EXPECT_EQ(f->spot()->x(), 100) << "before any start";

    f->startMove({10, 10});
    f->move({20, 10});
    f->move({25, 15});
    EXPECT_EQ(f->spot()->x(), 115);
    EXPECT_EQ(f->spot()->y(), 105);

    f->stoptMove({25, 15});
    f->move({100, 100});
    EXPECT_EQ(f->spot()->x(), 115) << "after the stop";
}

TEST_F(SpotFilterTest, TheGlideReachesThePointInHalfASecondAndLeavesTheJuggler) {
    platform::display::Juggler juggler;
    TweenAnimationUtils::useJuggler(&juggler);
    auto f = filter(300, 200, 30);
    f->update(0, 0);
    f->moveTowards({100, 50});
    juggler.advanceTime(0.25);
    EXPECT_NEAR(f->spot()->x(), 50, 0.01);
    EXPECT_NEAR(f->spot()->y(), 25, 0.01);
    f->moveTowards({0, 50});  // replaces the running glide, from where the spot is
    juggler.advanceTime(0.5);
    EXPECT_NEAR(f->spot()->x(), 0, 0.01);
    EXPECT_NEAR(f->spot()->y(), 50, 0.01);
    juggler.advanceTime(0.1);
    EXPECT_EQ(juggler.numObjects(), 0u);

    // A filter that goes mid-glide leaves a step that does nothing.
    f->moveTowards({200, 100});
    f.reset();
    juggler.advanceTime(0.6);
    EXPECT_EQ(juggler.numObjects(), 0u);
}

TEST_F(SpotFilterTest, AFlickerStepShrinksAndDimsTheSpotALittle) {
    auto f = filter(300, 200, 30);
    platform::core::Random random(7);
    for (int i = 0; i < 20; ++i) {
        f->flickerUpd(random);
        EXPECT_GE(f->spot()->scaleX(), 0.95f);
        EXPECT_LT(f->spot()->scaleX(), 1.0f);
        EXPECT_GE(f->spot()->alpha(), 0.8f);
        EXPECT_LT(f->spot()->alpha(), 1.0f);
    }
}

TEST_F(SpotFilterTest, DisposingReleasesTheTexturesAndLaterCallsDrawNothing) {
    platform::display::Juggler juggler;
    TweenAnimationUtils::useJuggler(&juggler);
    auto f = filter(300, 200, 30);
    const auto spotTexture = f->spot()->texture();
    f->moveTowards({100, 100});
    f->dispose();
    EXPECT_EQ(f->renderTexture(), nullptr);
    EXPECT_EQ(f->texture(), nullptr);
    EXPECT_TRUE(spotTexture->disposed());
    EXPECT_EQ(juggler.numObjects(), 0u) << "the glide stops with it";
    f->update(10, 10);
    f->setSpotRadius(50);
    f->dispose();
}

TEST_F(SpotFilterTest, ASizeOrRadiusItCannotDrawFails) {
    EXPECT_THROW(filter(0, 200, 30), platform::core::Error);
    EXPECT_THROW(filter(300, 200, 5000), platform::core::Error);
    auto f = filter(300, 200, 30);
    EXPECT_THROW(f->setSpotRadius(4097), platform::core::Error);
    f->setSpotRadius(-3);
    EXPECT_EQ(f->spotRadius(), 0u);
    f->update(10, 10);  // no spot: all dark
}
