/*
 * Tests the tween helpers by stepping a juggler by hand and reading the properties of the animated
 * objects. The helpers put their tweens on the juggler last given to useJuggler, which is shared
 * static state, so the fixture sets it before each test and clears it afterwards. Chained effects
 * add later legs to the juggler only when their turn comes, so several tests check what is on the
 * clock as well as where an object stands. The final test checks the custom easing curve by
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/utils/CustomTransitions.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"

using namespace platform::display;
using game::TweenAnimationUtils;

namespace {

struct TweenUtilsFixture : ::testing::Test {
    Juggler juggler;
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(100, 40);

    void SetUp() override { TweenAnimationUtils::useJuggler(&juggler); }
    // The juggler is a member of the fixture and dies with it, so the shared pointer must not be
    // left behind.
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }

    // Advances in frames of 1/60 s.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame; without it a product just under 18, as 0.3 * 60
        // may come out, would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) juggler.advanceTime(1.0 / 60);
    }
};

}  // namespace

TEST_F(TweenUtilsFixture, MoveFadeAndAnimateGoOnTheClockAtOnce) {
    // Given no time or easing, moveTo uses 0.3 s and "easeOut", as checked below.
    auto move = TweenAnimationUtils::moveTo(quad, 30, 40);
    auto fade = TweenAnimationUtils::fade(quad, 0.2f, 0.5, "linear");
    auto any = TweenAnimationUtils::animate(quad, "rotation", 1.0, 0.2, "easeIn");
    EXPECT_TRUE(juggler.contains(move.get()));
    EXPECT_EQ(move->transition(), "easeOut");
    EXPECT_DOUBLE_EQ(move->totalTime(), 0.3);
    run(0.25);
    // Half of the 0.5 s linear fade has passed, so alpha has covered half of the way from 1 to 0.2
    // and stands at 0.6.
    EXPECT_NEAR(quad->alpha(), 1 - 0.8 * 0.5, 1e-4);
    run(0.25);
    EXPECT_FLOAT_EQ(quad->x(), 30);
    EXPECT_FLOAT_EQ(quad->y(), 40);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(quad->rotation(), 1.0f);
    // Finished tweens leave the juggler by themselves.
    EXPECT_TRUE(juggler.containsTweens(quad) == false);
}

TEST_F(TweenUtilsFixture, ScaleGrowsAboutTheCentreAndBoubleReturns) {
    TweenAnimationUtils::scale(quad, 1.2f);
    run(0.3);
    EXPECT_NEAR(quad->scaleX(), 1.2, 1e-5);
    // The quad grows from 100 to 120 wide and from 40 to 48 high, so half of each gain, 10 and 4,
    // goes to the left and the top.
    EXPECT_NEAR(quad->x(), -10, 1e-4);
    EXPECT_NEAR(quad->y(), -4, 1e-4);

    auto other = std::make_shared<Quad>(100, 40);
    other->setPosition(5, 6);
    auto pulse = TweenAnimationUtils::bouble(other);
    run(0.3);
    EXPECT_NEAR(other->scaleX(), 1.2, 1e-4);  // at the top of the pulse
    run(0.3);
    EXPECT_TRUE(pulse->isComplete());
    EXPECT_NEAR(other->scaleX(), 1, 1e-5);
    EXPECT_NEAR(other->x(), 5, 1e-4);
    EXPECT_NEAR(other->y(), 6, 1e-4);

    TweenAnimationUtils::animateAndReverce(other, "alpha", 0, 0.2);
    // The time given is for one leg: 0.2 s down to 0 and 0.2 s back to 1.
    run(0.4);
    EXPECT_NEAR(other->alpha(), 1, 1e-5);
}

TEST_F(TweenUtilsFixture, BoubleArrayStartsEachPulseAfterTheLastOneStartedAndWeakensThem) {
    std::vector<std::shared_ptr<DisplayObject>> targets;
    std::vector<float> peaks(4, 1);
    for (int i = 0; i < 4; ++i) targets.push_back(std::make_shared<Quad>(10, 10));
    // Pulses of 0.3 s overlap: the next starts 0.1 s after the one before.
    auto first = TweenAnimationUtils::boubleArray(targets, 1.1f, 0.02f, 0.3, 0.1, "linear");
    EXPECT_TRUE(juggler.containsTweens(targets[0]));
    // A later target has no tween until its own start time arrives.
    EXPECT_FALSE(juggler.containsTweens(targets[1]));
    for (int frame = 0; frame < 90; ++frame) {
        juggler.advanceTime(1.0 / 60);
        for (size_t i = 0; i < 4; ++i) peaks[i] = std::max(peaks[i], targets[i]->scaleX());
        // The count starts at 0, so frame 8 is the ninth step, and 9/60 s is past the 0.1 s at
        // which the second pulse starts.
        if (frame == 8) {
            EXPECT_TRUE(juggler.containsTweens(targets[1]));  // 0.15 s
        }
    }
    EXPECT_NEAR(peaks[0], 1.1, 1e-3);
    // Each pulse is 0.02 weaker than the one before: 1.1 - 3 * 0.02 = 1.04 for the fourth.
    EXPECT_NEAR(peaks[3], 1.04, 1e-3);
    for (const auto& t : targets) EXPECT_NEAR(t->scaleX(), 1, 1e-5);
    EXPECT_TRUE(first->isComplete());
    EXPECT_EQ(TweenAnimationUtils::boubleArray({}), nullptr);
}

TEST_F(TweenUtilsFixture, ShakeRunsThreeLegsAndEndsWhereItStarted) {
    quad->setPosition(50, 60);
    // The tween returned is the last leg, which is not on the clock until the two before it have
    // run.
    auto third = TweenAnimationUtils::shake(quad, 4, 2);
    EXPECT_FALSE(juggler.contains(third.get()));
    run(0.1);
    EXPECT_NEAR(quad->x(), 46, 1e-3);  // out by the force
    run(0.1);
    // The second leg covers 8 from 46, ending at 54, and the third brings the quad back to 50.
    EXPECT_NEAR(quad->x(), 54, 1e-3);  // across by twice the force
    EXPECT_TRUE(juggler.contains(third.get()));
    run(0.1);
    EXPECT_TRUE(third->isComplete());
    EXPECT_NEAR(quad->x(), 50, 1e-3);
    EXPECT_NEAR(quad->y(), 60, 1e-3);
}

TEST_F(TweenUtilsFixture, KillTweenStopsOnlyWhatIsOnTheClock) {
    // A null tween is accepted and does nothing.
    TweenAnimationUtils::killTween(nullptr);
    auto move = TweenAnimationUtils::moveTo(quad, 100, 0, 1.0, "linear");
    run(0.5);
    TweenAnimationUtils::killTween(move);
    run(0.5);
    // The linear move was stopped halfway to 100, and the further half second does not change
    // that.
    EXPECT_NEAR(quad->x(), 50, 1e-3);

    // Killing the shake's third leg before it started leaves the first two running.
    auto other = std::make_shared<Quad>(10, 10);
    // This quad starts at 0, so the first two legs take it to -5 and then to 5.
    auto third = TweenAnimationUtils::shake(other, 5, 0);
    TweenAnimationUtils::killTween(third);
    run(0.1);
    EXPECT_NEAR(other->x(), -5, 1e-3);
    run(0.1);
    EXPECT_NEAR(other->x(), 5, 1e-3);
}

TEST_F(TweenUtilsFixture, WithoutAClockTheOperationsFail) {
    TweenAnimationUtils::useJuggler(nullptr);
    EXPECT_THROW(TweenAnimationUtils::moveTo(quad, 1, 1), platform::core::MessageError);
}

TEST(CustomTransitions, CurvedDipsBelowZeroThenRisesToOne) {
    const auto& curved = game::CustomTransitions::CURVED;
    EXPECT_EQ(curved.name(), "curved");
    EXPECT_DOUBLE_EQ(curved.transition(0), 0);
    EXPECT_DOUBLE_EQ(curved.transition(1), 1);
    EXPECT_NEAR(curved.transition(0.5), -0.0219, 1e-4);
    // The curve is still falling just past the middle, so the lowest point lies beyond 0.45.
    EXPECT_LT(curved.transition(0.504), curved.transition(0.45));
    // parse returns the shared constant itself, so addresses are compared and not values.
    EXPECT_EQ(&game::CustomTransitions::parse("curved"), &curved);
    EXPECT_THROW(game::CustomTransitions::parse("wavy"), platform::core::MessageError);
    game::CustomTransitions::registerAll();
    // Once registered, the curve can be fetched by name like the built-in transitions.
    EXPECT_NEAR(Transitions::get("curved")(0.5), -0.0219, 1e-4);
}
