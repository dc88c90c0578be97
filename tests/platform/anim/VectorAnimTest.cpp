/*
 * Checks the way from zip bytes to a playing clip: VectorAnimConverter turns a pack into a bundle
 * on later turns of the event loop, the bundle hands out timelines by name, and a VectorAnimClip
 * plays one of them. The fixture records the converter's complete and failed events. Tests that
 * need only the result call converted(), which starts the conversion, turns the loop and returns
 * the bundle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/anim/VectorAnimConverter.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"

using namespace platform;
using anim::VectorAnimConverter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct ConverterTest : ::testing::Test {
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    VectorAnimConverter converter{loop};
    int completes = 0;
    std::vector<std::string> failures;

    void SetUp() override {
        converter.addEventListener(display::Event::COMPLETE, [this](display::Event&) { ++completes; });
        // The event must carry a std::string exactly: any_cast throws std::bad_any_cast for
        // another type, even for a C string.
        converter.addEventListener(VectorAnimConverter::FAILED, [this](display::Event& e) {
            failures.push_back(std::any_cast<std::string>(e.data()));
        });
    }
    void turns(int count = 3) {
        for (int i = 0; i < count; ++i) loop.turn();
    }
    // The result is null if the conversion failed, so the caller has to check it before use.
    std::shared_ptr<anim::VectorAnimBundle> converted() {
        converter.convert(animtest::fixturePack(), "fixture");
        turns();
        return converter.bundle();
    }
};

}  // namespace

TEST_F(ConverterTest, ConversionCompletesOnALaterTurnWithTheBundleAndItsTimelinesByName) {
    converter.convert(animtest::fixturePack(), "fixture");
    // The state changes inside the call, while the bundle stays null until the work is done.
    EXPECT_EQ(converter.state(), VectorAnimConverter::State::Converting);
    EXPECT_EQ(completes, 0);  // never inside the call
    EXPECT_EQ(converter.bundle(), nullptr);
    turns();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(converter.state(), VectorAnimConverter::State::Complete);
    const auto bundle = converter.bundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "scene");
    EXPECT_THAT(bundle->timelineNames(), ElementsAre("dot", "scene", "box"));
    // In the fixture the bundle and its main symbol share the name "scene", so the bundle's name
    // finds the root timeline.
    const auto root = bundle->getTimeline(bundle->name());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(bundle->getTimeline("scene"), root);    // the same timeline every time
    EXPECT_EQ(bundle->getTimeline("star"), nullptr);  // an image is no timeline
    EXPECT_EQ(root->totalFrames(), 10);
    EXPECT_THAT(bundle->getTimeline("box")->sequenceNames(),
                ElementsAre("closed", "open", "opened", "close"));
}

TEST_F(ConverterTest, AZipThatCannotBeConvertedLeavesAVisibleFailureAndNeverCompletes) {
    const auto whole = animtest::fixturePack();
    // The first hundred bytes still begin like a zip, but the directory at its end is cut off.
    converter.convert(std::vector<uint8_t>(whole.begin(), whole.begin() + 100), "fixture");
    turns();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(converter.state(), VectorAnimConverter::State::Failed);
    EXPECT_THAT(converter.error(), HasSubstr("fixture: not a valid zip archive"));
    ASSERT_EQ(failures.size(), 1u);
    // A listener and a caller that asks for error() get the same text.
    EXPECT_EQ(failures[0], converter.error());
    EXPECT_EQ(converter.bundle(), nullptr);

    // A second try with good bytes clears the failure.
    converter.convert(whole, "fixture");
    turns();
    // The count covers both tries, so one means that the failed try never completed.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(converter.error().empty());
}

TEST_F(ConverterTest, DisposingWhileConvertingCancelsTheConversion) {
    converter.convert(animtest::fixturePack(), "fixture");
    converter.dispose();
    turns();
    EXPECT_EQ(completes, 0);
    // A cancelled conversion is not reported as a failure either. Disposal is final: a later
    // convert throws instead of dispatching an event.
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(converter.state(), VectorAnimConverter::State::Disposed);
    EXPECT_THROW(converter.convert(animtest::fixturePack(), "fixture"), core::Error);
}

TEST_F(ConverterTest, AClipPlaysItsSequencesAtItsOwnRateAndMovesOnlyWhileOnAStageOfEitherTree) {
    const auto bundle = converted();
    ASSERT_NE(bundle, nullptr);
    display::DisplayList display(320, 240);
    auto clip = std::make_shared<anim::VectorAnimClip>(bundle->getTimeline("box"));
    clip->setFrameRate(30);
    clip->setLoop(false);
    int openEnds = 0;
    clip->addEventListener("open", [&](display::Event&) { ++openEnds; });
    clip->playSequence("open");

    // At 30 frames a second this second would be worth 30 frames. None of them is made up once the
    // clip is on the stage.
    display.advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 2);  // off the stage: stands still

    display.stage().addChild(clip);
    // The clip was added to no juggler: being on the stage is enough for display.advanceTime to
    // move it. Four steps lead from frame 2 to 6.
    for (int i = 0; i < 4; ++i) display.advanceTime(1.0 / 30);
    EXPECT_EQ(clip->currentFrame(), 6);
    // One call covers the time of 30 frames, yet the end event comes once, because the clip does
    // not loop.
    display.advanceTime(1.0);
    EXPECT_EQ(openEnds, 1);

    // The overlay drawn above the GPU tree counts as the stage too.
    display.stage().removeChild(clip.get());
    display.stage().nativeOverlay().addChild(clip);
    clip->playSequence("close");
    // "close" starts on frame 8, and one advance worth two frames moves the clip to 10.
    display.advanceTime(2.0 / 30);
    EXPECT_EQ(clip->currentFrame(), 10);

    EXPECT_THROW(clip->setFrameRate(0), std::invalid_argument);
}

TEST_F(ConverterTest, ACopyIsAnIndependentClipWithTheSameRateAndLooping) {
    const auto bundle = converted();
    auto clip = std::make_shared<anim::VectorAnimClip>(bundle->getTimeline("scene"));
    clip->setFrameRate(5);
    clip->setLoop(false);
    clip->gotoAndStop("middle");
    // Rate and looping are taken over, but not the playhead or the stop: the source stands on
    // frame 5, while the copy plays from frame 1 with children of its own.
    auto copy = clip->copy();
    EXPECT_NE(copy.get(), clip.get());
    EXPECT_DOUBLE_EQ(copy->frameRate(), 5);
    EXPECT_FALSE(copy->loop());
    EXPECT_EQ(copy->currentFrame(), 1);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(copy->getChildrenByName("dot").size(), 3u);
}

TEST_F(ConverterTest, UnloadingATimelineFreesTheBundlesTexturesAndADisposedOneMakesNoClips) {
    const auto bundle = converted();
    const auto timeline = bundle->getTimeline("scene");
    auto clip = std::make_shared<anim::VectorAnimClip>(timeline);
    auto* early = dynamic_cast<display::Image*>(clip->getChildByName("early"));
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(timeline->loaded());
    // Unloading acts on textures that an existing clip still shows, so the image made earlier now
    // holds a disposed one.
    timeline->unload();
    EXPECT_FALSE(timeline->loaded());
    EXPECT_TRUE(early->texture()->disposed());
    timeline->dispose();
    EXPECT_TRUE(timeline->disposed());
    // A try block is used instead of EXPECT_THROW because the text of the error is compared too;
    // FAIL covers the case that nothing is thrown.
    try {
        anim::VectorAnimClip again(timeline);
        FAIL() << "a clip of a disposed timeline was made";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), "VectorAnimClip: timeline \"scene\" is disposed");
    }
}
