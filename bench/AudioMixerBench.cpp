// The sound's hot paths on the headless device: a frame of sixteen playing sounds whose
// volumes glide, the switch of music and ambience from the map to a room, and an effect
// started from the cache.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/sound/AudioPlayer.h"
#include "game/model/sound/ChannelObject.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace {

using platform::runtime::ApplicationFolders;

// A headless run's sound: its folders with the sounds as files, the loop of a virtual
// clock, the juggler and the player.
struct Sound {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::display::Juggler juggler;
    std::shared_ptr<platform::audio::NullAudioDevice> device;
    std::unique_ptr<game::AudioPlayer> player;

    explicit Sound(bool withLoop = true) {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        ApplicationFolders::install(ApplicationFolders(dir / "app", dir / "storage"));
        game::TweenAnimationUtils::useJuggler(&juggler);
        device = std::make_shared<platform::audio::NullAudioDevice>(withLoop ? &loop : nullptr);
        player = std::make_unique<game::AudioPlayer>(device, withLoop ? &loop : nullptr);
    }
    ~Sound() {
        player.reset();
        game::TweenAnimationUtils::useJuggler(nullptr);
        ApplicationFolders::install(ApplicationFolders(ApplicationFolders::defaultApplication(),
                                                       ApplicationFolders::defaultStorage()));
    }
    void file(const std::string& relative, int ms) { testsupport::writeWav(dir / relative, ms); }
    // Turns the loop until the loads asked for have been handed over.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            clock.advance(platform::runtime::EventLoop::FRAME_MS);
            loop.turn();
        }
    }
};

void BM_MixerRamps16(benchmark::State& state) {
    Sound sound;
    std::vector<std::shared_ptr<game::ChannelObject>> playing;
    for (int i = 0; i < 16; ++i) {
        const std::string name = "loop" + std::to_string(i) + ".wav";
        sound.file("app/sounds/" + name, 500);
        const auto loaded =
            sound.device->load((sound.dir / "app/sounds" / name).string(), "app:/sounds/" + name);
        playing.push_back(std::make_shared<game::ChannelObject>(sound.device, loaded,
                                                                game::AudioChenals::LOOPED_SOUNDS, 1, true));
        playing.back()->play(false, 80);
    }
    bool loud = false;
    int frame = 0;
    for (auto _ : state) {
        // A new glide for each every 50 frames, before the one running ends.
        if (frame++ % 50 == 0) {
            state.PauseTiming();
            loud = !loud;
            for (const auto& object : playing) object->setMaxGlobalVolume(loud ? 0.9 : 0.2);
            state.ResumeTiming();
        }
        sound.juggler.advanceTime(1.0 / 60);
    }
    state.counters["ramping"] = static_cast<double>(sound.juggler.numObjects());
}
BENCHMARK(BM_MixerRamps16)->Unit(benchmark::kMicrosecond);

void BM_ScreenMusicSwitch(benchmark::State& state) {
    Sound sound;
    sound.file("storage/music/harbour.wav", 3000);
    sound.file("storage/ambient/waves.wav", 3000);
    sound.player->startPlayMusic("music/harbour.wav");
    sound.player->startPlayEmbient("ambient/waves.wav");
    sound.settle();
    for (auto _ : state) {
        sound.player->clearChenal();
        sound.player->startPlayMusic("music/harbour.wav");
        sound.player->startPlayEmbient("ambient/waves.wav");
    }
    state.counters["playing"] = static_cast<double>(sound.device->playingNow().size());
}
BENCHMARK(BM_ScreenMusicSwitch)->Unit(benchmark::kMicrosecond);

void BM_EffectCached(benchmark::State& state) {
    // Without a loop a headless effect ends as it starts, so the channels never fill.
    Sound sound(false);
    sound.file("app/sounds/click.wav", 80);
    sound.player->startPlayEffect("app:/sounds/click.wav");
    for (auto _ : state) sound.player->startPlayEffect("app:/sounds/click.wav");
    state.counters["played"] = static_cast<double>(sound.device->played().size());
}
BENCHMARK(BM_EffectCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
