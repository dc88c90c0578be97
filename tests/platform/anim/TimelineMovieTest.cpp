/*
 * Checks how a TimelineMovie moves its playhead, places its children, dispatches events and runs
 * sequences. For playback, playing() puts a movie on both a stage and a juggler, and frames()
 * advances the juggler one frame at a time. Both are needed: the juggler brings the time, but a
 * movie off the stage stands still. The expected frames count from 1 and follow from the fixture's
 * lengths: 10 for scene, 12 for box, 2 for dot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

using namespace platform;
using anim::TimelineMovie;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The test framework builds a new fixture for each test, so no playhead, child or juggler entry
// carries over from one test to the next.
struct MovieTest : ::testing::Test {
    anim::KeyframeAnimLibrary library{anim::AnimationPack::read(animtest::fixturePack(), "fixture")};
    display::Stage stage{320, 240};
    display::Juggler juggler;

    // A movie on the stage and on the juggler, at the pack's 10 frames a second.
    std::shared_ptr<TimelineMovie> playing(const std::string& symbol) {
        auto movie = library.createMovie(symbol);
        stage.addChild(movie);
        juggler.add(movie);
        return movie;
    }
    // One frame lasts 0.1 seconds at the pack's rate, so each step moves a playing movie by one
    // frame. The count is right only for movies whose rate was left unchanged.
    void frames(int count) {
        for (int i = 0; i < count; ++i) juggler.advanceTime(0.1);
    }
};

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::Error& e) {
        return e.message();
    }
    return "";
}

// Keeps duplicates and the order of the children, so a comparison covers which parts are present
// and how the layers stack.
std::vector<std::string> childNames(const TimelineMovie& movie) {
    std::vector<std::string> names;
    for (const auto& child : movie.children()) names.push_back(child->name());
    return names;
}

}  // namespace

TEST_F(MovieTest, AMovieBySymbolNameStartsOnItsFirstFramePlayingWithItsPartsInLayerOrder) {
    // Neither stage nor juggler is involved: the parts of frame 1 are in place as soon as the
    // movie is made.
    auto movie = library.createMovie("scene");
    EXPECT_EQ(movie->symbolName(), "scene");
    EXPECT_EQ(movie->name(), "scene");
    EXPECT_EQ(movie->totalFrames(), 10);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_DOUBLE_EQ(movie->frameRate(), 10);
    EXPECT_THAT(childNames(*movie), ElementsAre("early", "dot", "dot", "dot", "star"));
    // An image symbol placed in a movie carries the symbol's pivot.
    auto* star = dynamic_cast<display::Image*>(movie->getChildByName("star"));
    ASSERT_NE(star, nullptr);
    EXPECT_FLOAT_EQ(star->pivotX(), 5);
    // The position is that of the pivot, not of the left edge: with a pivot of 5 and a width of 10
    // the star covers x 60 to 70.
    EXPECT_FLOAT_EQ(star->x(), 65);
}

TEST_F(MovieTest, ChildrenOfOneInstanceNameKeepTheirOrderAndAreFoundByIndex) {
    auto movie = library.createMovie("scene");
    std::vector<float> xs;
    for (auto* dot : movie->getChildrenByName("dot")) xs.push_back(dot->x());
    EXPECT_THAT(xs, ElementsAre(20, 30, 40));
    EXPECT_EQ(movie->getChildByName("dot")->x(), 20);
    ASSERT_NE(movie->getChildByName("dot", 2), nullptr);
    EXPECT_EQ(movie->getChildByName("dot", 2)->x(), 40);
    // An index past the last match or below zero gives null; it is not moved to the nearest end as
    // frame numbers are.
    EXPECT_EQ(movie->getChildByName("dot", 3), nullptr);
    EXPECT_EQ(movie->getChildByName("dot", -1), nullptr);
    TimelineMovie* third = movie->getMovieByName("dot", 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->symbolName(), "dot");
    EXPECT_EQ(movie->getMovieByName("star"), nullptr);  // an image, not a movie
}

TEST_F(MovieTest, GotoByLabelOrNumberShowsThatFrameAndOutOfRangeNumbersTakeTheNearestEnd) {
    auto movie = playing("scene");
    movie->gotoAndStop("middle");
    EXPECT_EQ(movie->currentFrame(), 5);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_EQ(movie->getChildByName("early"), nullptr);
    EXPECT_NE(movie->getChildByName("late"), nullptr);
    // "late" takes the first place that "early" had and is not appended, so it stays beneath the
    // dots.
    EXPECT_THAT(childNames(*movie), ElementsAre("late", "dot", "dot", "dot", "star"));
    frames(5);
    EXPECT_EQ(movie->currentFrame(), 5);  // stopped

    movie->gotoAndPlay("start");
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_NE(movie->getChildByName("early"), nullptr);
    frames(2);
    EXPECT_EQ(movie->currentFrame(), 3);

    movie->gotoAndStop(0);
    EXPECT_EQ(movie->currentFrame(), 1);
    movie->gotoAndStop(99);
    EXPECT_EQ(movie->currentFrame(), 10);

    EXPECT_EQ(errorOf([&] { movie->gotoAndStop("nowhere"); }),
              "movie \"scene\" has no frame label \"nowhere\"");
    EXPECT_EQ(movie->currentFrame(), 10);  // a failed jump leaves the playhead alone
}

TEST_F(MovieTest, PlayingDispatchesEachNewFrameAndCompleteEachTimeItPassesTheEnd) {
    auto movie = playing("scene");
    std::vector<int> entered;
    int completes = 0;
    // The movie is captured by reference; a listener holding a copy of the shared pointer would
    // make the movie keep itself alive.
    movie->addEventListener(TimelineMovie::FRAME_ENTERED,
                            [&](display::Event&) { entered.push_back(movie->currentFrame()); });
    movie->addEventListener(display::Event::COMPLETE, [&](display::Event&) { ++completes; });
    frames(3);
    // Frame 1 is not reported, as the movie stood on it before the first step.
    EXPECT_THAT(entered, ElementsAre(2, 3, 4));
    frames(7);  // 5 .. 10, then past the end: back to 1
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(movie->currentFrame(), 1);

    movie->setLoop(false);
    // From frame 1, nine steps reach frame 10 and the tenth would pass the end: it dispatches
    // complete and stops the movie there. The remaining five change nothing.
    frames(15);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(movie->currentFrame(), 10);
    EXPECT_FALSE(movie->isPlaying());
    movie->play();  // stopped at the end: plays it again from the start
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_TRUE(movie->isPlaying());
}

TEST_F(MovieTest, ASequenceDispatchesItsEndEventOncePerRunThroughIt) {
    auto box = playing("box");
    box->setLoop(false);
    std::vector<std::string> events;
    // Listening to all four sequence names and to "complete" makes any extra event show up in the
    // list. The name is captured by value because the loop variable is gone after its iteration.
    for (const std::string name : {"closed", "open", "opened", "close", "complete"})
        box->addEventListener(name, [&events, name](display::Event&) { events.push_back(name); });
    box->playSequence("open");
    EXPECT_EQ(box->currentFrame(), 2);
    EXPECT_EQ(box->currentSequence(), "open");
    // The jump itself already showed frame 2, so four steps lead to 6.
    frames(4);
    EXPECT_TRUE(events.empty());  // on frame 6, the last of "open": not yet passed
    // The first of these steps passes the end of the sequence. Without looping the playhead stays
    // on 6, and the other nine must not repeat the event.
    frames(10);
    EXPECT_THAT(events, ElementsAre("open"));
    EXPECT_EQ(box->currentFrame(), 6);

    // Looping, every run ends once and the playhead never leaves the range.
    events.clear();
    box->setLoop(true);
    std::vector<int> seen;
    box->addEventListener(TimelineMovie::FRAME_ENTERED,
                          [&](display::Event&) { seen.push_back(box->currentFrame()); });
    box->playSequence("open");
    // "open" spans the five frames 2 to 6, so one run takes five steps and ten steps end it twice.
    frames(10);
    EXPECT_THAT(events, ElementsAre("open", "open"));
    for (int frame : seen) EXPECT_TRUE(frame >= 2 && frame <= 6) << frame;

    EXPECT_THAT(errorOf([&] { box->playSequence("mach"); }), HasSubstr("has no sequence \"mach\""));
}

TEST_F(MovieTest, AListenerThatStartsTheNextSequenceOnAnEndEventTakesThePlayhead) {
    auto box = playing("box");
    int openEnds = 0;
    // The new sequence starts while the end event is still being dispatched. If the movie then
    // rewound to the start of "open", it would undo the listener's choice.
    box->addEventListener("open", [&](display::Event&) {
        ++openEnds;
        box->playSequence("opened");
    });
    box->playSequence("open");
    // Four steps reach frame 6, the fifth ends "open", and the other seven stay on frame 7.
    frames(12);  // a long advance: "open" ends once, then "opened" (one frame) loops
    EXPECT_EQ(openEnds, 1);
    EXPECT_EQ(box->currentSequence(), "opened");
    EXPECT_EQ(box->currentFrame(), 7);
}

TEST_F(MovieTest, AMovieOnTheJugglerMovesOnlyWhileItIsOnAStageAndItsNestedMoviesMoveWithIt) {
    auto movie = library.createMovie("scene");
    juggler.add(movie);
    frames(3);
    EXPECT_EQ(movie->currentFrame(), 1);

    stage.addChild(movie);
    frames(3);
    EXPECT_EQ(movie->currentFrame(), 4);
    // Three steps take the dot through 2, 1 and 2, which shows that it started together with the
    // outer movie and gained nothing from the time off the stage.
    EXPECT_EQ(movie->getMovieByName("dot", 2)->currentFrame(), 2);  // two frames, looping

    // Stopped, the outer movie still carries its nested movies along.
    movie->stop();
    frames(1);
    EXPECT_EQ(movie->currentFrame(), 4);
    EXPECT_EQ(movie->getMovieByName("dot", 2)->currentFrame(), 1);

    movie->play();
    stage.removeChild(movie.get());
    frames(3);
    EXPECT_EQ(movie->currentFrame(), 4);

    // Disposed, it leaves the juggler.
    movie->dispose();
    // The check follows one more advance, so it asks only that the movie is gone by then, not that
    // dispose() removes it at once.
    frames(1);
    EXPECT_FALSE(juggler.contains(movie.get()));
}

TEST_F(MovieTest, AnInstanceThatTheNextKeyframePlacesAgainIsKeptAndMoved) {
    auto movie = playing("scene");
    frames(3);
    TimelineMovie* third = movie->getMovieByName("dot", 2);
    ASSERT_EQ(third->currentFrame(), 2);
    frames(1);  // frame 5: a new keyframe of the dots' layer
    EXPECT_EQ(movie->currentFrame(), 5);
    // The equal pointer is what proves reuse: a newly made dot would also stand on frame 1.
    EXPECT_EQ(movie->getMovieByName("dot", 2), third);
    EXPECT_FLOAT_EQ(third->x(), 45);
    EXPECT_EQ(third->currentFrame(), 1);  // played on from frame 2, not made anew
}
