/*
 * Steps tweens, delayed calls and nested jugglers by hand through advanceTime and checks the
 * values they leave on a shared quad, so no clock is involved. A tween takes its target and
 * duration first, then its goals and callbacks, and moves once it has been added to a juggler that
 * is advanced. The juggler hands its scaled time to what it holds and drops an object when that
 * object is finished. Most expected numbers follow from start + (end - start) * progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

using namespace platform::display;

namespace {

// GoogleTest builds a fresh fixture for each test, so neither juggler time nor quad state carries
// over. The quad starts at (0, 0) with alpha 1, which the expected values below rely on.
struct JugglerFixture : ::testing::Test {
    Juggler juggler;
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10);

    std::shared_ptr<Tween> tween(double time, std::string_view transition = Transitions::LINEAR) {
        return std::make_shared<Tween>(quad, time, transition);
    }
};

}  // namespace

TEST_F(JugglerFixture, TweenReadsStartValuesOnItsFirstAdvanceAndEndsOnTheEndValues) {
    auto t = tween(1.0);
    t->moveTo(100, 50).fadeTo(0);
    juggler.add(t);
    quad->setX(20);  // after creation, before the first advance: this is the start
    // A quarter of the way: x = 20 + 80 * 0.25 = 40, y = 50 * 0.25 = 12.5, alpha = 1 - 0.25 =
    // 0.75.
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(quad->x(), 40);
    EXPECT_FLOAT_EQ(quad->y(), 12.5);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.75);
    juggler.advanceTime(1.0);  // past the end: clamped
    EXPECT_FLOAT_EQ(quad->x(), 100);
    EXPECT_FLOAT_EQ(quad->alpha(), 0);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(juggler.contains(t.get()));
}

TEST_F(JugglerFixture, DelayCallbacksAndTransitions) {
    std::vector<std::string> calls;
    auto t = tween(1.0, Transitions::EASE_IN);
    t->animate("x", 100);
    t->setDelay(0.5);
    t->setOnStart([&] { calls.push_back("start"); });
    t->setOnUpdate([&] { calls.push_back("update"); });
    t->setOnComplete([&] { calls.push_back("complete"); });
    juggler.add(t);
    juggler.advanceTime(0.5);  // the delay only
    EXPECT_FLOAT_EQ(quad->x(), 0);
    EXPECT_TRUE(calls.empty());
    // One second has passed, of which the delay took half, so the tween stands at progress 0.5.
    juggler.advanceTime(0.5);
    EXPECT_NEAR(quad->x(), 12.5, 1e-4);  // easeIn: 0.5^3
    juggler.advanceTime(0.5);
    // Nothing is recorded during the delay. Start comes once, ahead of the first update, and the
    // last advance reports its update before the completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(JugglerFixture, RepeatReverseAndRepeatDelay) {
    auto t = tween(1.0);
    t->animate("x", 100);
    t->setRepeatCount(3);
    t->setReverse(true);
    t->setRepeatDelay(0.5);
    int repeats = 0;
    t->setOnRepeat([&] { ++repeats; });
    juggler.add(t);
    // Steps need not line up with cycles. After 1.0 s out, 0.25 s falls inside the pause; the next
    // 0.5 s uses up the other 0.25 s of pause and then runs 0.25 s back, giving 75. Another 0.75 s
    // reaches 0, 0.5 s is all pause, and 0.5 s more is halfway out again.
    const double steps[] = {1.0, 0.25, 0.5, 0.75, 0.5, 0.5};
    const float expected[] = {100, 100, 75, 0, 0, 50};  // there, pause, back, pause, there again
    for (size_t i = 0; i < std::size(steps); ++i) {
        juggler.advanceTime(steps[i]);
        EXPECT_NEAR(quad->x(), expected[i], 1e-3) << "step " << i;
    }
    // Three cycles have two changeovers between them, and the callback counts those.
    EXPECT_EQ(repeats, 2);
    juggler.advanceTime(0.5);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FLOAT_EQ(quad->x(), 100);

    // Forward and back with a repeat count of 2 ends where it started.
    quad->setScale(1);
    // With reverse on, an odd number of cycles ends on the end value, as above, and an even number
    // on the start value: here 1 to 1.2 and back to 1.
    auto pulse = tween(0.3);
    pulse->scaleTo(1.2);
    pulse->setRepeatCount(2);
    pulse->setReverse(true);
    juggler.add(pulse);
    juggler.advanceTime(0.3);
    EXPECT_NEAR(quad->scaleX(), 1.2, 1e-5);
    juggler.advanceTime(0.3);
    EXPECT_NEAR(quad->scaleX(), 1.0, 1e-5);
    EXPECT_TRUE(pulse->isComplete());
}

TEST_F(JugglerFixture, EndlessRepeatCarriesTimeOverCycles) {
    auto t = tween(1.0);
    t->animate("x", 10);
    t->setRepeatCount(0);
    juggler.add(t);
    // A repeat count of 0 means no end. 3.5 s is three whole cycles and half of a fourth; without
    // reverse each cycle starts again from 0, so x = 10 * 0.5 = 5.
    juggler.advanceTime(3.5);
    EXPECT_NEAR(quad->x(), 5, 1e-4);
    EXPECT_TRUE(juggler.contains(t.get()));
}

TEST_F(JugglerFixture, NextTweenStartsWhenTheFirstCompletes) {
    auto first = tween(1.0);
    first->animate("x", 100);
    auto second = tween(1.0);
    second->animate("x", 0);
    first->setNextTween(second);
    juggler.add(first);
    // Completing the first tween puts the second into the juggler, but the second has not moved
    // the quad yet.
    juggler.advanceTime(1.0);
    EXPECT_TRUE(juggler.contains(second.get()));
    EXPECT_FLOAT_EQ(quad->x(), 100);
    juggler.advanceTime(0.5);  // the second's start value is where the first ended
    EXPECT_FLOAT_EQ(quad->x(), 50);
}

TEST_F(JugglerFixture, RemovingTweensDuringAnAdvance) {
    auto other = std::make_shared<Quad>(1, 1);
    auto a = tween(1.0);
    a->animate("x", 100);
    auto b = tween(1.0);
    b->animate("y", 100);
    auto c = std::make_shared<Tween>(other, 1.0);
    c->animate("x", 100);
    int calls = 0;
    // Added between a and b, and due at 0.1 s, so the 0.5 s advance runs it after a has moved and
    // before b gets its turn.
    auto killer = std::make_shared<DelayedCall>(
        [&] {
            ++calls;
            juggler.removeTweens(quad);  // a and b, even b not yet advanced this frame
        },
        0.1);
    juggler.add(a);
    juggler.add(killer);
    juggler.add(b);
    juggler.add(c);
    EXPECT_TRUE(juggler.containsTweens(quad));
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(quad->x(), 50);  // advanced before the removal
    EXPECT_FLOAT_EQ(quad->y(), 0);   // removed before its turn
    EXPECT_FALSE(juggler.containsTweens(quad));
    EXPECT_TRUE(juggler.containsTweens(other));
    // What is left is c, whose target is the other quad; the killer has fired its one call and is
    // finished.
    EXPECT_EQ(juggler.numObjects(), 1u);

    // Purging from inside an advance, and adding there: the new one waits a frame.
    auto late = tween(1.0);
    late->animate("x", 0);
    // The purge empties the juggler, c included, while it is still walking its objects. The count
    // of 1 afterwards is the late tween, and x stays at 50 because that tween has not been
    // advanced.
    juggler.add(std::make_shared<DelayedCall>(
        [&] {
            juggler.purge();
            juggler.add(late);
        },
        0));
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(quad->x(), 50);
    EXPECT_EQ(juggler.numObjects(), 1u);
}

TEST_F(JugglerFixture, TimeScaleSlowsEverything) {
    auto t = tween(1.0);
    t->animate("x", 100);
    juggler.add(t);
    juggler.setTimeScale(0.5);
    // The scale applies before the objects see the time: 1.0 s * 0.5 = 0.5 s, half of the tween.
    // The elapsed time counts scaled seconds too, so it also stops at scale 0.
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(quad->x(), 50);
    juggler.setTimeScale(0);  // paused
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(quad->x(), 50);
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.5);
}

TEST_F(JugglerFixture, DelayedCallsRepeatTheirCount) {
    int calls = 0;
    auto thrice = juggler.repeatCall([&] { ++calls; }, 0.5, 3);
    juggler.advanceTime(0.4);
    EXPECT_EQ(calls, 0);
    // Calls fall due at 0.5, 1.0 and 1.5 s. One long advance makes up for each of them instead of
    // firing once.
    juggler.advanceTime(1.2);  // 1.6 s: three calls due
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(juggler.contains(thrice.get()));

    int endless = 0;
    // Without a count the call repeats until it is removed.
    auto forever = juggler.repeatCall([&] { ++endless; }, 1.0);
    juggler.advanceTime(10);
    EXPECT_EQ(endless, 10);
    juggler.remove(forever.get());
    juggler.advanceTime(10);
    EXPECT_EQ(endless, 10);

    int once = 0;
    // A delay of 0 does not fire on the spot but in the next advance, and the second advance must
    // not fire it again.
    juggler.delayCall([&] { ++once; }, 0);
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    EXPECT_EQ(once, 1);
}

TEST_F(JugglerFixture, ColoursTweenPerChannelAndBindingsReachAnyValue) {
    quad->setColor(0xff0000);
    auto t = tween(1.0);
    t->animateColor("color", 0x0000ff);
    double value = 10;
    t->animate([&] { return value; }, [&](double v) { value = v; }, 20);
    juggler.add(t);
    // Red falls from 255 to 127.5 and blue rises to 127.5, both rounded to 0x80. Interpolating the
    // packed number would give about 0x7f807f, a grey.
    juggler.advanceTime(0.5);
    EXPECT_EQ(quad->color(), 0x800080u);  // each channel halfway, not the packed number
    EXPECT_DOUBLE_EQ(value, 15);
}

TEST_F(JugglerFixture, TweenOfADestroyedTargetStopsQuietly) {
    auto t = tween(1.0);
    t->animate("x", 100);
    bool completed = false;
    t->setOnComplete([&] { completed = true; });
    juggler.add(t);
    juggler.advanceTime(0.5);
    // Drops the test's own reference. The tween must not keep its target alive, or it would run on
    // to completion here.
    quad.reset();
    juggler.advanceTime(0.5);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(juggler.contains(t.get()));
}

TEST_F(JugglerFixture, BadTweenArgumentsFailClearly) {
    auto t = tween(1.0);
    EXPECT_THROW(t->animate("nonsense", 1), std::invalid_argument);
    EXPECT_THROW(t->setTransition("wobbly"), std::invalid_argument);
    // Zero is taken as endless, so negative counts are the ones refused.
    EXPECT_THROW(t->setRepeatCount(-1), std::invalid_argument);
    // A name can only be looked up on a target, and this tween was made without one.
    Tween untargeted(1.0);
    EXPECT_THROW(untargeted.animate("x", 1), std::invalid_argument);
}

TEST_F(JugglerFixture, JugglersNest) {
    auto inner = std::make_shared<Juggler>();
    auto t = tween(1.0);
    t->animate("x", 100);
    inner->add(t);
    inner->setTimeScale(2);
    juggler.add(inner);
    // The scales multiply on the way down: 0.25 s outside is 0.5 s for the inner juggler, half of
    // the tween.
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(quad->x(), 50);
}
