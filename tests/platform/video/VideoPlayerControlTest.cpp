/*
 * Plays real MP4 files through VideoPlayerControl and checks pictures, events and errors at known
 * film times. The fixture builds one demo film for the suite; listen records the player's signals
 * in an Events, and run moves the film in steps of 1/60 s, so no test waits for real time. Signals
 * are connected before play, because ready or error comes during that call. Files that must be
 * refused also go to VideoDecoder alone, and full screen is tried on a Stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "VideoBuilder.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayerControl.h"
#include "support/TempDir.h"

using platform::video::VideoDecoder;
using platform::video::VideoPlayerControl;

namespace {

void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The demo film as the content build makes it (640 x 360, 25 fps, 8 s), built once.
struct VideoPlayerControlTest : ::testing::Test {
    static inline std::unique_ptr<testsupport::TempDir> folder;
    static inline std::string demo;

    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::TempDir>();
        demo = (*folder / "intro_en.mp4").string();
        // Only texts are given, so the 640 x 360, the 8 s and the 200 frames that the tests expect
        // rest on the builder's defaults.
        write(demo,
              content::VideoBuilder::build({{"title", "KESTROVA"}, {"caption", "A quiet town"}}, "intro"));
    }
    static void TearDownTestSuite() {
        folder.reset();
        content::releaseDrawingCaches();
    }

    struct Events {
        int ready = 0, clear = 0, complete = 0;
        std::vector<std::string> errors;
        std::vector<std::pair<double, double>> times;
        std::vector<platform::mvc::ScopedConnection> connections;
    };
    // The callbacks keep a reference to events, so it must stay in place while it is connected.
    // The connections are stored in the same struct as the counters and go with them.
    static void listen(VideoPlayerControl& player, Events& events) {
        events.connections.push_back(player.ready().add([&events] { ++events.ready; }));
        events.connections.push_back(player.clear().add([&events] { ++events.clear; }));
        events.connections.push_back(player.complete().add([&events] { ++events.complete; }));
        events.connections.push_back(
            player.error().add([&events](const std::string& message) { events.errors.push_back(message); }));
        events.connections.push_back(player.timeChange().add(
            [&events](double current, double total) { events.times.emplace_back(current, total); }));
    }
    // Advances the player as the game's loop does at 60 frames a second.
    static void run(VideoPlayerControl& player, double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) player.advanceTime(1.0 / 60);
    }
};

TEST_F(VideoPlayerControlTest, TheDemoFilmPlaysItsTwoHundredFramesInEightSecondsOfGameTime) {
    const auto player = std::make_shared<VideoPlayerControl>(1334, 750);
    Events events;
    listen(*player, events);
    player->play(demo, "app-storage:/common/video/intro_en.mp4");
    EXPECT_EQ(events.ready, 1) << "the first frame is there at once";
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->nativeWidth(), 640);
    EXPECT_EQ(player->texture()->nativeHeight(), 360);
    EXPECT_DOUBLE_EQ(player->totalTime(), 8);

    // 240 steps end at 4.00 s, where 4 x 25 is frame 100; counted from 0 that makes 101 frames.
    run(*player, 4);
    EXPECT_EQ(player->framesShown(), 101u) << "frames 0 to 100 (at 4.00 s)";
    EXPECT_EQ(events.complete, 0);
    // On to 8.5 s: the surplus must add nothing to the 8 x 25 = 200 frames, the one complete event
    // or the last reported time of exactly 8.
    run(*player, 4.5);
    EXPECT_EQ(player->framesShown(), 200u);
    EXPECT_EQ(events.complete, 1);
    EXPECT_TRUE(events.errors.empty());
    EXPECT_TRUE(player->isComplete()) << "the juggler drops it";
    ASSERT_FALSE(events.times.empty());
    EXPECT_DOUBLE_EQ(events.times.back().first, 8);
    EXPECT_DOUBLE_EQ(events.times.back().second, 8);
    for (size_t i = 1; i < events.times.size(); ++i)
        ASSERT_GE(events.times[i].first, events.times[i - 1].first);
    const size_t before = events.times.size();
    player->advanceTime(1.0 / 60);
    EXPECT_EQ(events.times.size(), before) << "nothing after the end";

    // A film that has ended can still be stopped: that brings the one clear event and drops the
    // texture.
    player->stop();
    EXPECT_EQ(events.clear, 1);
    EXPECT_EQ(player->texture(), nullptr);
}

// Two runs on the same clock show the same pixels at the same time, and the picture moves.
TEST_F(VideoPlayerControlTest, TheSameTimeShowsTheSameFrameOnEveryRun) {
    const auto pixelsAt = [](double seconds) {
        // A new player for each call, so no state carries over from one run to the next.
        const auto player = std::make_shared<VideoPlayerControl>(640, 360);
        player->play(demo, "demo");
        run(*player, seconds);
        return player->texture()->rootPixels();
    };
    // At 25 fps, 2.5 s lies half way between frame 62 (2.48 s) and frame 63 (2.52 s), so rounding
    // in the 150 added steps cannot tip the picture to its neighbour.
    const auto first = pixelsAt(2.5);
    EXPECT_EQ(first, pixelsAt(2.5));
    EXPECT_NE(first, pixelsAt(5));
}

TEST_F(VideoPlayerControlTest, AFileThatCannotBePlayedReportsAnErrorAndNothingElse) {
    const std::vector<uint8_t> film =
        content::VideoBuilder::build({{"width", 64}, {"height", 36}, {"fps", 5}, {"seconds", 1}}, "small");
    std::vector<uint8_t> noise(4096);
    // A fixed pattern, the same on each run. The product comes before the shift: i = 1 gives 7919
    // >> 3 = 989, kept as 221 in a byte.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 7919 >> 3);
    // The index of an MP4 sits at its end: the first half has no way into the frames.
    const std::vector<uint8_t> half(film.begin(), film.begin() + static_cast<long>(film.size() / 2));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // False leaves the path without a file, a different failure from an empty one.
        bool create = true;
    };
    const std::vector<Case> cases = {
        {"missing.mp4", {}, false}, {"empty.mp4", {}}, {"noise.mp4", noise}, {"half.mp4", half}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = *folder / c.name;
        if (c.create) write(path, c.bytes);
        const auto player = std::make_shared<VideoPlayerControl>(640, 360);
        Events events;
        listen(*player, events);
        player->play(path.string(), c.name);
        // The error has to come within play, and just once; ASSERT guards the index below.
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_NE(events.errors[0].find(c.name), std::string::npos) << events.errors[0];
        run(*player, 1);
        // The counters only go up, so a sum of 0 means that each is 0.
        EXPECT_EQ(events.ready + events.complete + events.clear, 0);
        EXPECT_TRUE(events.times.empty());
        EXPECT_FALSE(player->playing());
    }
}

TEST_F(VideoPlayerControlTest, ThePictureIsBoundedAndOnlyLocalFilesAreRead) {
    const auto wide = *folder / "wide.mp4";
    // A single frame 16 pixels high stays small to build while its width goes past what the
    // decoder takes. The message has to give the size, so some other failure to open does not
    // pass.
    write(wide,
          content::VideoBuilder::build({{"width", 4112}, {"height", 16}, {"fps", 1}, {"seconds", 1}}, "w"));
    try {
        VideoDecoder decoder(wide.string(), "wide");
        FAIL() << "a 4112 pixel wide picture was opened";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.message()).find("4112x16"), std::string::npos) << e.message();
    }
    // A playlist that points at a network address is not followed.
    const auto list = *folder / "list.m3u8";
    std::ofstream(list) << "#EXTM3U\n#EXT-X-TARGETDURATION:8\n#EXTINF:8,\nhttp://127.0.0.1:9/intro.ts\n"
                        << "#EXT-X-ENDLIST\n";
    // The constructor itself has to throw, before a frame is asked for.
    EXPECT_THROW(VideoDecoder(list.string(), "list"), platform::core::Error);
}

TEST_F(VideoPlayerControlTest, FullScreenHidesTheOtherChildrenOfTheStageUntilItEnds) {
    platform::display::Stage stage(800, 600);
    const auto below = std::make_shared<platform::display::Sprite>();
    const auto hidden = std::make_shared<platform::display::Sprite>();
    // Hidden before full screen starts, so leaving it cannot simply show every child: the player
    // has to restore what it found.
    hidden->setVisible(false);
    stage.addChild(below);
    stage.addChild(hidden);
    const auto player = std::make_shared<VideoPlayerControl>(100, 100);
    stage.addChild(player);
    player->setHideOthersWhileFullScreen(true);
    player->setFullScreen(true);
    EXPECT_FALSE(below->visible());
    // The area follows the stage's 800, not the player's own 100.
    EXPECT_FLOAT_EQ(player->areaWidth(), 800);
    player->setFullScreen(false);
    EXPECT_TRUE(below->visible());
    EXPECT_FALSE(hidden->visible()) << "what was hidden before stays hidden";
}

}  // namespace
