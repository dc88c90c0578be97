/*
 * Checks a displayed number that counts toward the value of a model property instead of jumping to
 * it. The fixture binds it to "gold", starting at 10, and records each announced value. While a
 * count runs, the object sits in the juggler and moves one step per frame; it leaves the juggler
 * on reaching its target, and the tests use that to tell when it has landed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/model/binding/AnimationValue.h"
#include "game/model/binding/BindingFixtures.h"
#include "platform/display/Juggler.h"

using namespace game;
using bindingtest::Model;
using platform::core::Value;

namespace {

constexpr double FRAME = 1.0 / 60;

struct AnimationFixture : ::testing::Test {
    platform::display::Juggler juggler;
    std::shared_ptr<Model> model = std::make_shared<Model>(std::map<std::string, Value>{{"gold", 10}});
    std::shared_ptr<AnimationValue> value = AnimationValue::create(juggler, "%d");
    std::vector<double> shown;

    void SetUp() override {
        // Connected before bind(), so an announcement made while binding would be recorded too.
        value->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const Value& v) {
                EXPECT_EQ(name, "value");
                shown.push_back(v.toNumber());
            });
        value->bind(model, "gold");
    }

    // Frames until the count leaves the juggler (at most `limit`).
    int runUntilLanded(int limit = 1000) {
        int frames = 0;
        while (juggler.contains(value.get()) && frames < limit) {
            juggler.advanceTime(FRAME);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(AnimationFixture, CountsUpOnEveryFrameAndLandsAfterAboutOneAndAHalfSeconds) {
    EXPECT_EQ(value->value(), "10") << "the first value shows at once";
    EXPECT_FALSE(juggler.contains(value.get()));

    model->set("gold", 100);
    const int frames = runUntilLanded();
    // At 60 frames a second 1.5 s is 90 frames, and the tolerance allows about 6 either way.
    EXPECT_NEAR(frames * FRAME, 1.5, 0.1);
    EXPECT_EQ(value->value(), "100");
    ASSERT_EQ(static_cast<int>(shown.size()), frames);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_FALSE(juggler.contains(value.get()));
}

TEST_F(AnimationFixture, AChangeDuringACountRestartsTheTimerTowardTheNewGoal) {
    model->set("gold", 100);
    for (int i = 0; i < 45; ++i) juggler.advanceTime(FRAME);  // 0.75 s in
    model->set("gold", 1000);
    // Counts from the second change on. Had the first timer gone on, just 0.75 s would be left
    // here.
    const int frames = runUntilLanded();
    EXPECT_NEAR(frames * FRAME, 1.5, 0.1) << "a fresh 1.5 s toward the new goal";
    EXPECT_EQ(value->value(), "1000");
}

TEST_F(AnimationFixture, CountsDownByAtLeastOneUnitAFrame) {
    model->set("gold", 5);
    runUntilLanded();
    // Drops the values recorded on the way from 10 to 5.
    shown.clear();
    model->set("gold", 0);
    // Spread over 90 frames, a distance of 5 would move by about 0.06 a frame. The minimum step of
    // one unit ends it after 5 frames instead.
    EXPECT_EQ(runUntilLanded(), 5);
    EXPECT_EQ(shown, (std::vector<double>{4, 3, 2, 1, 0}));
}

TEST_F(AnimationFixture, OtherPropertiesAndUnchangedValuesDoNotCount) {
    model->set("energy", 50);
    model->announce("gold");
    EXPECT_FALSE(juggler.contains(value.get()));
    value->unbind();
    model->set("gold", 70);
    EXPECT_FALSE(juggler.contains(value.get()));
    EXPECT_EQ(value->value(), "10");
}

TEST_F(AnimationFixture, ASuspensionHoldsPartOfTheTargetBackUntilReleased) {
    // Withholds 30 from the target: with gold at 100 the count lands on 70, and the release starts
    // another count to 100.
    const auto held = value->suspend(30);
    model->set("gold", 100);
    runUntilLanded();
    EXPECT_EQ(value->value(), "70");
    held->release();
    EXPECT_NE(runUntilLanded(), 0);
    EXPECT_EQ(value->value(), "100");
    held->release();
    EXPECT_FALSE(juggler.contains(value.get())) << "a second release does nothing";

    // A suspension of NaN must not reach the target, since arithmetic with it would turn the
    // target into NaN.
    value->suspend(std::numeric_limits<double>::quiet_NaN())->release();
    EXPECT_EQ(value->target(), 100);
    EXPECT_FALSE(juggler.contains(value.get()));
}

TEST_F(AnimationFixture, AFractionalGoalIsLandedOn) {
    model->set("gold", 20.5);
    runUntilLanded();
    // Compares the number itself, because the "%d" text has no place for the half.
    EXPECT_EQ(value->display(), 20.5);
}

TEST(AnimationValue, AnUnboundValueCountsFromZeroOnItsFirstFrame) {
    platform::display::Juggler juggler;
    const auto value = AnimationValue::create(juggler, "%d coins");
    // Added by hand, as no model change is there to start a count. The target is 0, so the first
    // frame already lands.
    juggler.add(value);
    juggler.advanceTime(FRAME);
    EXPECT_EQ(value->value(), "0 coins");
    EXPECT_FALSE(juggler.contains(value.get()));
}
