#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SdlMixerDevice.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace platform::audio {
namespace {

// The window's mixer on SDL's dummy driver, which mixes in real time without a sound
// card: what it plays is timed by the wall clock.
struct SdlMixerDeviceTest : ::testing::Test {
    testsupport::TempDir dir;
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    SdlMixerDevice device{loop, "dummy"};

    std::shared_ptr<AudioDevice::Sound> sound(const std::string& name, int ms) {
        const auto path = dir / (name + ".wav");
        testsupport::writeWav(path, ms);
        return device.load(path.string(), "app:/" + name + ".wav");
    }
    // Turns the loop until the condition holds, for at most `seconds` of real time.
    bool turnUntil(const std::function<bool()>& condition, double seconds = 3) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            loop.turn();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static AudioDevice::Playback how(bool loop, bool stream, double offsetMs = 0) {
        AudioDevice::Playback playback;
        playback.channel = stream ? "MUSIC" : "EFFECTS";
        playback.loop = loop;
        playback.stream = stream;
        playback.offsetMs = offsetMs;
        return playback;
    }
};

TEST_F(SdlMixerDeviceTest, AnEffectFromAnOffsetPlaysAndItsEndIsReportedOnTheLoop) {
    ASSERT_TRUE(device.open());
    const auto beep = sound("beep", 200);
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->lengthMs(), 200, 1);
    int ends = 0;
    const auto id = device.play(beep, how(false, false, 150), [&] { ++ends; });
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(turnUntil([&] { return ends == 1; }));
    EXPECT_FALSE(device.playing(id));
    EXPECT_EQ(device.play(beep, how(false, false, 250), {}), 0u) << "past its end nothing plays";
}

TEST_F(SdlMixerDeviceTest, EveryChannelBusyGivesNoHandleAndALoopingStreamStartsAgainAtItsOffset) {
    ASSERT_TRUE(device.open());
    const auto tick = sound("tick", 300);
    for (int i = 0; i < SdlMixerDevice::CHANNELS; ++i)
        ASSERT_NE(device.play(tick, how(true, false), {}), 0u) << i;
    EXPECT_EQ(device.play(tick, how(false, false), {}), 0u);

    int ends = 0;
    const auto stream = device.play(sound("theme", 150), how(true, true, 80), [&] { ++ends; });
    ASSERT_NE(stream, 0u);
    // Three times its rest later it still plays, and was never heard to end.
    EXPECT_FALSE(turnUntil([&] { return !device.playing(stream); }, 0.5));
    EXPECT_EQ(ends, 0);
    device.stopSound(stream);
    EXPECT_FALSE(device.playing(stream));
}

// A PCM stream is mixed into the output as it plays: what it holds is played away in
// real time, and it leaves the mixing when it goes, also with samples still held.
TEST_F(SdlMixerDeviceTest, APcmStreamPlaysWhatItIsGivenAndGoesWithItsSamplesHeld) {
    ASSERT_TRUE(device.open());
    const AudioDevice::PcmFormat format = device.pcmFormat();
    ASSERT_GT(format.rate, 0);
    ASSERT_GT(format.channels, 0);
    auto stream = device.openPcmStream("app-storage:/film.mp4", "EFFECTS", 0.5);
    ASSERT_NE(stream, nullptr);
    const size_t frames = static_cast<size_t>(format.rate) / 10;
    const std::vector<int16_t> tone(frames * static_cast<size_t>(format.channels), 1000);
    stream->queue(tone.data(), frames);
    EXPECT_GT(stream->queuedMs(), 0);
    EXPECT_LE(stream->queuedMs(), 100.5);
    EXPECT_TRUE(turnUntil([&] { return stream->queuedMs() == 0; })) << "played away";
    device.setVolume(0.2);
    stream->setVolume(0.1);
    for (int i = 0; i < 20; ++i) stream->queue(tone.data(), frames);
    stream.reset();
    // The output goes on without it.
    auto next = device.openPcmStream("app-storage:/other.mp4", "EFFECTS", 1);
    ASSERT_NE(next, nullptr);
    next->queue(tone.data(), frames);
    EXPECT_TRUE(turnUntil([&] { return next->queuedMs() == 0; }));
}

}  // namespace
}  // namespace platform::audio
