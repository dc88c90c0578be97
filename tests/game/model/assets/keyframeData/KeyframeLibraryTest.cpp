/*
 * Creates movies from a small animation pack built in memory and checks when they join and leave
 * the juggler that animates them. Time moves only when a test advances the juggler, so frame
 * numbers are exact. The juggler is either passed to the library or taken from the game's current
 * one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/model/assets/keyframeData/AnimationPackFixture.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/anim/AnimationPack.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace game;
namespace display = platform::display;

namespace {

struct KeyframeLibraryTest : ::testing::Test {
    display::Stage stage{100, 100};
    display::Juggler juggler;
    std::shared_ptr<platform::anim::KeyframeAnimLibrary> runtime =
        std::make_shared<platform::anim::KeyframeAnimLibrary>(
            platform::anim::AnimationPack::read(keyframetest::pack("blink", "blink"), "blink"));

    // The current juggler is shared by the whole program and points into this fixture, so it must
    // be cleared before the fixture is destroyed.
    void TearDown() override { TweenAnimationUtils::useJuggler(nullptr); }
    // One frame of the pack's 10 a second.
    void frame() { juggler.advanceTime(0.1); }
};

TEST_F(KeyframeLibraryTest, AMovieAnimatesFromItsFirstAdditionToTheStageUntilItsFirstRemoval) {
    const KeyframeLibrary library(runtime, &juggler);
    const auto movie = library.createMovie("blink");
    EXPECT_FALSE(juggler.contains(movie.get()));

    // Joining the stage inside a container counts as an addition.
    const auto holder = std::make_shared<display::Sprite>();
    holder->addChild(movie);
    EXPECT_FALSE(juggler.contains(movie.get()));
    stage.addChild(holder);
    EXPECT_TRUE(juggler.contains(movie.get()));
    frame();
    // At 10 frames a second, 0.1 seconds moves the movie from frame 1 to 2.
    EXPECT_EQ(movie->currentFrame(), 2);

    holder->removeChild(movie.get());
    EXPECT_FALSE(juggler.contains(movie.get()));
    holder->addChild(movie);
    EXPECT_FALSE(juggler.contains(movie.get())) << "put back, it does not animate again";
    frame();
    frame();
    // Still animating, it would have reached frame 4 after these two steps.
    EXPECT_EQ(movie->currentFrame(), 2);
}

TEST_F(KeyframeLibraryTest, WithoutAnAnimatorTheGamesCurrentOneIsUsedAndNoneIsAnError) {
    TweenAnimationUtils::useJuggler(&juggler);
    const KeyframeLibrary library(runtime);
    EXPECT_EQ(&library.animator(), &juggler);
    stage.addChild(library.createMovie("blink"));
    EXPECT_EQ(juggler.numObjects(), 1u);
    EXPECT_THROW(library.createMovie("missing"), platform::core::Error);

    TweenAnimationUtils::useJuggler(nullptr);
    // The error comes when the library is constructed, before any movie is asked for.
    EXPECT_THROW(KeyframeLibrary{runtime}, platform::core::MessageError);
}

}  // namespace
