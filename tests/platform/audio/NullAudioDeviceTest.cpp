/*
 * Checks an audio device that logs what it is asked to play and measures playing time on the event
 * loop's clock. The fixture sends the log to a vector, writes WAV files of known length to a
 * temporary directory and moves a virtual clock with turnFor, so a sound's end can be tested
 * without waiting for it. Results are read from the log lines, from the ids that play returns and
 * from the device's own records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace platform::audio {
namespace {

// The device holds a pointer to the loop, so the loop is declared before it and destroyed after
// it.
struct NullAudioDeviceTest : ::testing::Test {
    testsupport::TempDir dir;
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    NullAudioDevice device{&loop};
    std::vector<std::string> lines;

    void SetUp() override {
        core::Log::setSink([this](core::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink is shared by the whole program and captures this fixture. It has to be replaced
    // before the fixture dies, or a later log line would write to a destroyed vector.
    void TearDown() override { core::Log::setSink({}); }

    // The device gets two names: the real path to read from, and the "app:/" name that appears in
    // its log lines.
    std::shared_ptr<AudioDevice::Sound> sound(const std::string& name, int ms) {
        const auto path = dir / (name + ".wav");
        testsupport::writeWav(path, ms);
        return device.load(path.string(), "app:/" + name + ".wav");
    }
    static AudioDevice::Playback effect(double offsetMs = 0) {
        AudioDevice::Playback how;
        how.channel = "EFFECTS";
        how.offsetMs = offsetMs;
        return how;
    }
    // Moves in whole frames, so it may overshoot the given time by less than one frame. The clock
    // is advanced before each turn so that the turn sees the new time.
    void turnFor(double ms) {
        const double until = clock.monotonicMs() + ms;
        while (clock.monotonicMs() < until) {
            clock.advance(runtime::EventLoop::FRAME_MS);
            loop.turn();
        }
    }
};

TEST(AudioDevicePlayLine, NamesTheChannelTheVolumeTheOffsetAndHowItPlays) {
    const struct {
        double volume;
        double offset;
        bool loop;
        bool fadeIn;
        const char* line;
    } cases[] = {
        {0.25, 80, true, false, "audio: play app:/a.mp3 on MUSIC at 0.25 from 80 ms, looping"},
        {0.25, 80, true, true, "audio: play app:/a.mp3 on MUSIC at 0.25 from 80 ms, looping, fading in"},
        {1, 0, false, false, "audio: play app:/a.mp3 on MUSIC at 1 from 0 ms"},
        {0.7, 16.666666, false, true, "audio: play app:/a.mp3 on MUSIC at 0.7 from 17 ms, fading in"},
    };
    // The offset is rounded to whole milliseconds, so 16.666666 is written as 17, and "looping"
    // comes before "fading in".
    for (const auto& c : cases) {
        AudioDevice::Playback how;
        how.channel = "MUSIC";
        how.volume = c.volume;
        how.offsetMs = c.offset;
        how.loop = c.loop;
        how.fadeIn = c.fadeIn;
        EXPECT_EQ(AudioDevice::playLine("app:/a.mp3", how), c.line);
    }
}

TEST_F(NullAudioDeviceTest, ASoundKnowsItsDecodedLengthAndAFileThatIsNoSoundLoadsNothing) {
    EXPECT_DOUBLE_EQ(sound("half", 500)->lengthMs(), 500);
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before it is loaded. The name ends in .mp3, but the content decides.
    std::ofstream(dir / "text.mp3") << "no sound in here";
    EXPECT_EQ(device.load((dir / "text.mp3").string(), "app:/text.mp3"), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("audio: app:/text.mp3 does not decode"), std::string::npos) << lines.back();
}

// A playback played once ends on the loop's clock when its length past its offset has
// gone by, and its end is heard once; a stopped one is never heard to end.
TEST_F(NullAudioDeviceTest, APlaybackPlayedOnceEndsWhenItsRestHasGoneByOnTheClock) {
    const auto half = sound("half", 500);
    int ends = 0;
    // Starting at 300 of 500 ms leaves 200 ms: the sound still plays after about 150 and is over
    // after about 250. The 50 ms on either side leave room for turnFor's whole frames.
    const auto id = device.play(half, effect(300), [&] { ++ends; });
    ASSERT_NE(id, 0u);
    EXPECT_EQ(lines.back(), "audio: play app:/half.wav on EFFECTS at 1 from 300 ms");
    turnFor(150);
    EXPECT_TRUE(device.playing(id));
    turnFor(100);
    EXPECT_FALSE(device.playing(id));
    EXPECT_EQ(ends, 1);

    int stoppedEnds = 0;
    const auto stopped = device.play(half, effect(), [&] { ++stoppedEnds; });
    device.stopSound(stopped);
    EXPECT_EQ(lines.back(), "audio: stop app:/half.wav");
    // Longer than the whole sound, so an end callback that survived the stop would have been
    // called by now.
    turnFor(600);
    EXPECT_EQ(stoppedEnds, 0);
    const size_t before = lines.size();
    device.stopSound(id);
    EXPECT_EQ(lines.size(), before) << "an ended playback is not stopped again";
}

TEST_F(NullAudioDeviceTest, ALoopingPlaybackPlaysUntilStoppedAndAFadeInStartsSilent) {
    auto how = effect(80);
    how.loop = true;
    how.fadeIn = true;
    how.volume = 0.5;
    // The log line names the requested volume of 0.5, while the record starts at 0 because of the
    // fade-in; setSoundVolume then raises it.
    const auto id = device.play(sound("tick", 200), how, [] { FAIL() << "a loop does not end"; });
    EXPECT_EQ(lines.back(), "audio: play app:/tick.wav on EFFECTS at 0.5 from 80 ms, looping, fading in");
    EXPECT_EQ(device.playingNow().at(id).how.volume, 0);
    turnFor(1000);
    EXPECT_TRUE(device.playing(id));
    device.setSoundVolume(id, 0.5);
    EXPECT_EQ(device.playingNow().at(id).how.volume, 0.5);
}

// Nothing plays, with a line, from past a sound's end or when every channel is busy; a
// stream has a channel of its own, and a new stream replaces the one playing.
TEST_F(NullAudioDeviceTest, NothingPlaysPastTheEndOrOnBusyChannelsAndAStreamReplacesTheStream) {
    const auto tick = sound("tick", 200);
    // An offset equal to the length already counts as past the end. An id of 0 means that nothing
    // plays.
    EXPECT_EQ(device.play(tick, effect(200), {}), 0u);
    EXPECT_EQ(lines.back(), "audio: app:/tick.wav ends before 200 ms, nothing plays");

    auto looping = effect();
    looping.loop = true;
    // Looping playbacks never end by themselves, so the channels stay taken for the rest of the
    // test.
    for (int i = 0; i < NullAudioDevice::CHANNELS; ++i) ASSERT_NE(device.play(tick, looping, {}), 0u) << i;
    EXPECT_EQ(device.play(tick, effect(), {}), 0u);
    EXPECT_EQ(lines.back(), "audio: no free channel for app:/tick.wav, nothing plays");

    auto stream = looping;
    stream.channel = "MUSIC";
    stream.stream = true;
    // Every ordinary channel is still busy here, so a valid id shows that the stream does not need
    // one of them.
    const auto first = device.play(sound("theme", 300), stream, {});
    ASSERT_NE(first, 0u);
    const auto second = device.play(sound("other", 300), stream, {});
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(device.playing(first));
    EXPECT_TRUE(device.playing(second));
    // The last line is the start of the new stream, so the old one is stopped before the new one
    // begins.
    EXPECT_EQ(lines[lines.size() - 2], "audio: stop app:/theme.wav");
}

TEST_F(NullAudioDeviceTest, APcmStreamIsRecordedLoggedAndPlayedAwayOnTheLoopsClock) {
    auto stream = device.openPcmStream("app-storage:/film.mp4", "EFFECTS", 0.5);
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(device.streams().size(), 1u);
    // The record is read again after the stream is destroyed; the device keeps it beyond the
    // stream's life.
    const NullAudioDevice::StreamRecord& record = *device.streams().front();
    // At 44100 Hz, 441 frames last 10 ms. A frame holds one sample for each of the two channels,
    // hence 882 values, while queue counts frames.
    const std::vector<int16_t> block(441 * 2, 7);
    stream->queue(block.data(), 441);
    stream->queue(block.data(), 441);
    EXPECT_DOUBLE_EQ(stream->queuedMs(), 20);
    turnFor(runtime::EventLoop::FRAME_MS);
    EXPECT_NEAR(stream->queuedMs(), 20 - runtime::EventLoop::FRAME_MS, 1e-9);
    turnFor(100);
    EXPECT_EQ(stream->queuedMs(), 0) << "played away; silent until the next block";
    // The queue had stopped at zero, so the silent time is not charged to this block and its full
    // 10 ms count.
    stream->queue(block.data(), 441);
    EXPECT_DOUBLE_EQ(stream->queuedMs(), 10);
    // The stream was opened at 0.5, so this call writes no log line; only the change to 0.25 does.
    stream->setVolume(0.5);
    stream->setVolume(0.25);
    EXPECT_EQ(record.blocks, (std::vector<size_t>{441, 441, 441}));
    EXPECT_EQ(record.frames, 1323u);
    EXPECT_EQ(record.volumes, (std::vector<double>{0.5, 0.25}));
    EXPECT_TRUE(record.open);
    stream.reset();
    EXPECT_FALSE(record.open);
    // Comparing the whole log also rules out extra lines. The three blocks make 1323 frames, which
    // are the 30 ms in the last line.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "audio: stream app-storage:/film.mp4 on EFFECTS at 0.5, 44100 Hz, 2 channels",
                         "audio: stream app-storage:/film.mp4 at 0.25",
                         "audio: stream app-storage:/film.mp4 stops, 30 ms given",
                     }));

    // turnFor moves only the fixture's loop, which this device was not given, so its queue keeps
    // the full 10 ms.
    NullAudioDevice alone;
    auto held = alone.openPcmStream("app-storage:/film.mp4", "EFFECTS", 1);
    held->queue(block.data(), 441);
    turnFor(100);
    EXPECT_DOUBLE_EQ(held->queuedMs(), 10) << "without a loop nothing is played";
}

}  // namespace
}  // namespace platform::audio
