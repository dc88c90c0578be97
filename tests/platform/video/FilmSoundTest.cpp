/*
 * Plays a short film with sound, and one without, and checks what reaches the audio device. The
 * fixture builds both files once; the player tests then step a virtual clock, the event loop and
 * the film together and read the results from the NullAudioDevice's stream record and the captured
 * log lines. SoundDecoder is also tested directly, while VideoPlayerControl hands the sound to the
 * device a fixed lead ahead of the picture. The stream is already open when play returns, so the
 * sound output is set before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "VideoBuilder.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"
#include "platform/video/SoundDecoder.h"
#include "platform/video/VideoPlayerControl.h"
#include "support/TempDir.h"

using platform::audio::NullAudioDevice;
using platform::video::SoundDecoder;
using platform::video::VideoPlayerControl;

namespace {

// Passed next to the real path: the film is read from the file, while this text names it in
// errors, log lines and the stream record.
constexpr const char* ADDRESS = "app-storage:/common/video/intro_en.mp4";

void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a decoder opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Two small films of 2 s, one with the surf recorded mono at 48 kHz (so the device's
// 44.1 kHz stereo is a resampling and a remix) and one silent, built once; a headless
// device on a virtual clock that a test moves with the film, as the game's loop does.
struct FilmSoundTest : ::testing::Test {
    static inline std::unique_ptr<testsupport::TempDir> folder;
    static inline std::string withSound;
    static inline std::string silent;

    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::TempDir>();
        withSound = (*folder / "sound.mp4").string();
        silent = (*folder / "silent.mp4").string();
        const nlohmann::json small = {
            {"width", 64}, {"height", 36}, {"fps", 25}, {"seconds", 2}, {"title", "T"}};
        nlohmann::json sound = small;
        sound["sound"] = "surf";
        sound["soundChannels"] = 1;
        write(withSound, content::VideoBuilder::build(sound, "sound"));
        write(silent, content::VideoBuilder::build(small, "silent"));
    }
    static void TearDownTestSuite() {
        folder.reset();
        content::releaseDrawingCaches();
    }

    // Order matters: the loop is built on the clock and the device on the loop, and members are
    // destroyed in reverse.
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>(&loop);
    std::vector<std::string> lines;

    void SetUp() override {
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink captures this and writes to lines, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { platform::core::Log::setSink({}); }

    std::shared_ptr<VideoPlayerControl> playing(const std::string& file, double volume = 0.5) {
        auto player = std::make_shared<VideoPlayerControl>(640, 360);
        player->setSoundOutput(device, "EFFECTS", volume);
        player->play(file, ADDRESS);
        return player;
    }
    // Game time at 60 frames a second: the clock and the film move together; `film`
    // false leaves the film standing still while the clock moves.
    void run(VideoPlayerControl& player, double seconds, bool film = true) {
        // Rounding gives whole steps: 0.7 s is 42 and 1.0 / 60 is 1, even if the product falls
        // just short.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            // The same step in two units, milliseconds for the clock and seconds for the film. The
            // clock goes first, so the film hands over its sound at the new time.
            clock.advance(1000.0 / 60);
            loop.turn();
            if (film) player.advanceTime(1.0 / 60);
        }
    }
    const NullAudioDevice::StreamRecord& stream() const {
        EXPECT_EQ(device->streams().size(), 1u);
        return *device->streams().front();
    }
    int linesWith(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
};

TEST_F(FilmSoundTest, TheSoundDecodesIntoBlocksOfTheDevicesRateAndChannelsOnTheFilmsClock) {
    // The source is 48 kHz mono, so the second format needs no conversion, while the other two
    // change both rate and channels.
    const struct {
        int rate;
        int channels;
    } formats[] = {{44100, 2}, {48000, 1}, {22050, 2}};
    for (const auto& format : formats) {
        SCOPED_TRACE(std::to_string(format.rate) + " Hz, " + std::to_string(format.channels) + " channels");
        SoundDecoder sound(withSound, ADDRESS, format.rate, format.channels);
        SoundDecoder::Block block;
        uint64_t frames = 0;
        int blocks = 0;
        double peak = 0;
        double expected = 0;
        while (sound.next(block)) {
            ASSERT_GT(block.frames, 0u);
            ASSERT_EQ(block.samples.size(), block.frames * static_cast<size_t>(format.channels));
            if (blocks == 0) {
                EXPECT_NEAR(block.pts, 0, 0.025) << "it starts with the picture";
            } else {
                EXPECT_NEAR(block.pts, expected, 1e-9) << "each block follows the one before";
            }
            // The end of this block is the start of the next: 1024 frames at 48000 Hz last 21.3
            // ms. A gap or an overlap between blocks would break the 1e-9 check above.
            expected = block.pts + static_cast<double>(block.frames) / format.rate;
            frames += block.frames;
            ++blocks;
            for (const int16_t sample : block.samples)
                peak = std::max(peak, std::abs(static_cast<double>(sample)));
        }
        // Two seconds of sound, in whole frames of the encoder (1024 samples at 48 kHz) with
        // its delay at the end.
        const double seconds = static_cast<double>(frames) / format.rate;
        EXPECT_GE(seconds, 2.0 - 0.001);
        EXPECT_LE(seconds, 2.0 + 0.1);
        // 2 s at 48 kHz are 96000 samples, or 93.75 blocks of 1024, so 93 to 95 blocks pass at
        // that length. Scaling the length back to the encoder's rate makes the count hold for all
        // three formats.
        EXPECT_NEAR(seconds * 48000 / 1024, blocks, 1.5) << "one block a decoded frame";
        EXPECT_GT(peak, 2000) << "the surf is heard, not silence";
        EXPECT_FALSE(sound.next(block)) << "and stays ended";
    }
}

TEST_F(FilmSoundTest, ASilentFilmHasNoSoundToDecodeAndOpensNoStream) {
    try {
        SoundDecoder sound(silent, ADDRESS, 44100, 2);
        ADD_FAILURE() << "a silent film has no sound";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(e.message().find("video " + std::string(ADDRESS) + ": has no sound"), std::string::npos)
            << e.message();
    }
    const auto player = playing(silent);
    // The extra 0.2 s carries the film past its end; 2 s at 25 fps are the 50 frames expected
    // below.
    run(*player, 2.2);
    EXPECT_TRUE(device->streams().empty());
    EXPECT_FALSE(player->soundPlaying());
    EXPECT_EQ(player->framesShown(), 50u) << "the picture as before";
    // Two spellings: the first is what an opened stream logs, the second is the note about a sound
    // that is not played. Neither fits a film without sound.
    EXPECT_EQ(linesWith("audio: stream"), 0);
    EXPECT_EQ(linesWith("audio stream"), 0);
}

TEST_F(FilmSoundTest, TheSoundIsHandedOverJustAheadOfTheFilmAndStopsAtItsEnd) {
    const auto player = playing(withSound);
    // The reference stays usable after the sound ends, since the device keeps the record of a
    // closed stream.
    const NullAudioDevice::StreamRecord& record = stream();
    EXPECT_EQ(record.name, ADDRESS);
    EXPECT_EQ(record.channel, "EFFECTS");
    EXPECT_EQ(record.volumes, std::vector<double>{0.5});
    EXPECT_EQ(linesWith(std::string("audio: stream ") + ADDRESS + " on EFFECTS at 0.5, 44100 Hz, 2 channels"),
              1);
    const double lead = VideoPlayerControl::SOUND_LEAD;
    for (int second = 0; second < 3; ++second) {
        run(*player, 0.5);
        SCOPED_TRACE("at " + std::to_string(player->currentTime()) + " s");
        const double given = static_cast<double>(record.frames) / 44100;
        EXPECT_GE(given, player->currentTime() + lead - 0.03) << "the lead is given";
        EXPECT_LE(given, player->currentTime() + lead + 0.03) << "and no more";
    }
    player->setSoundVolume(0.25);
    player->setSoundVolume(0.25);
    EXPECT_EQ(record.volumes, (std::vector<double>{0.5, 0.25})) << "a change is passed on once";
    // 1.5 s and 0.6 s go past the 2 s of the film, and the time is held at exactly 2.
    run(*player, 0.6);
    EXPECT_EQ(player->currentTime(), 2) << "complete";
    EXPECT_FALSE(record.open) << "the sound stops with the film";
    EXPECT_GE(static_cast<double>(record.frames) / 44100, 2 - 0.001) << "all of it was given";
    EXPECT_EQ(linesWith("audio: stream " + std::string(ADDRESS) + " stops"), 1);
}

TEST_F(FilmSoundTest, TheSoundStopsWhenThePlayerStopsItsFilmOrGoes) {
    // Each lambda captures nothing and so converts to a plain function pointer. It takes the
    // shared_ptr by reference because the last case has to release the test's own pointer.
    const struct {
        const char* what;
        void (*end)(std::shared_ptr<VideoPlayerControl>&);
    } ends[] = {
        {"stop()", [](std::shared_ptr<VideoPlayerControl>& player) { player->stop(); }},
        {"stopSound(), the picture plays on",
         [](std::shared_ptr<VideoPlayerControl>& player) { player->stopSound(); }},
        {"another film", [](std::shared_ptr<VideoPlayerControl>& player) { player->play(silent, "silent"); }},
        {"the player goes with its sound queued",
         [](std::shared_ptr<VideoPlayerControl>& player) { player.reset(); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        // stream() expects exactly one record, so each ending gets a device of its own.
        device = std::make_shared<NullAudioDevice>(&loop);
        auto player = playing(withSound);
        run(*player, 0.7);
        const NullAudioDevice::StreamRecord& record = stream();
        ASSERT_TRUE(record.open);
        const uint64_t given = record.frames;
        end.end(player);
        EXPECT_FALSE(record.open);
        // The last ending leaves no player, but the record belongs to the device and can still be
        // read. For the others, 0.5 s more stays within the film, so a stream left running would
        // still be given sound.
        if (player) {
            EXPECT_FALSE(player->soundPlaying());
            run(*player, 0.5);
        }
        EXPECT_EQ(record.frames, given) << "nothing more is given";
        EXPECT_EQ(device->streams().size(), 1u) << "and nothing is opened again";
    }
    // This plays on the device of the last ending, which already holds a record, so stream() is
    // not used here.
    const auto player = playing(withSound);
    run(*player, 0.5);
    player->stopSound();
    run(*player, 0.5);
    EXPECT_NEAR(player->currentTime(), 1, 1e-9) << "the film goes on without its sound";
    EXPECT_TRUE(player->playing());
}

// While the film stands still (its juggler paused, or a stall of the game) the stream
// plays what it holds and falls silent; when the film goes on, silence comes first so
// that the sound is heard at the film's time, not a lead ahead of it.
TEST_F(FilmSoundTest, AfterTheFilmStoodStillItsSoundIsHeardInStepAgain) {
    const auto player = playing(withSound);
    const NullAudioDevice::StreamRecord& record = stream();
    run(*player, 0.5);
    // The stall has to outlast the sound already queued, or there would be no silence to make up.
    // The count is read after it, so only the single step below is measured.
    run(*player, 0.6, false);
    ASSERT_TRUE(record.open);
    const uint64_t before = record.frames;
    run(*player, 1.0 / 60);
    const double handed = static_cast<double>(record.frames - before) / 44100;
    // Silence up to the next block's time and the blocks of the lead: the lead in all,
    // where the blocks alone would be a frame's worth, heard a lead too early.
    EXPECT_NEAR(handed, VideoPlayerControl::SOUND_LEAD, 0.03);
}

TEST_F(FilmSoundTest, WithoutASoundOutputTheSoundIsOnlyNoted) {
    // No setSoundOutput here, so the log line is all that comes of the sound.
    VideoPlayerControl player(640, 360);
    player.play(withSound, ADDRESS);
    EXPECT_FALSE(player.soundPlaying());
    EXPECT_EQ(linesWith(std::string("video: ") + ADDRESS + " has an audio stream (aac), which is not played"),
              1);
}

}  // namespace
