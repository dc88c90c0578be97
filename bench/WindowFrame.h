#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Pictures.h"
#include "ScreenReference.h"
#include "SplashMedia.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/RenderHost.h"

// The pictures the content tools draw for the game (the items' and icons' pictures under
// the application folder, the packs' loose pictures such as the newspaper's photos under
// the storage folder), so that a window drawn over a fixture shows what the game's does.
inline void drawGamePictures(const std::filesystem::path& app, const std::filesystem::path& storage) {
    content::writeFilesAtomically(content::Pictures::appFiles(app));
    content::writeFilesAtomically(content::SplashMedia::packFiles(storage));
}

// A running frame of what a window fixture's stage holds, headless at the design size:
// the slides' juggler, the stage's enter-frame listeners and its own juggler advanced by
// 1/60 s, the clock by 17 ms and the loop turned once (timers, countdowns, file reads), then
// the stage drawn and waited for. Two frames are drawn first, so that the pictures and
// caches a window makes on its first frame are in; a plain full-screen pass is timed beside
// the frames (ScreenReference.h). With KESTROVA_BENCH_FRAMES naming a folder, one more frame
// is drawn after the run and written there as "<name>.png". `World` is a window fixture
// (windowtest::WindowFixture or one built on it).
template <class World>
void timeRunningFrames(benchmark::State& state, World& world, const std::string& name) {
    platform::render::HeadlessSurface surface(platform::render::RenderHost::DESIGN_WIDTH,
                                              platform::render::RenderHost::DESIGN_HEIGHT);
    auto& stage = world.display.stage();
    const auto frame = [&] {
        world.juggler.advanceTime(1.0 / 60);
        world.display.advanceTime(1.0 / 60);
        world.clock.advance(17);
        world.loop->turn();
        stage.renderFrame(surface.painter());
        surface.present();
    };
    for (int i = 0; i < 2; ++i) frame();
    ScreenReference reference(surface);
    for (auto _ : state) reference.time(state, frame);
    state.counters["draw calls"] = reference.frameDrawCalls();
    reference.report(state);
    // To look at what the frames draw: the last one as a picture in that folder.
    if (const char* folder = std::getenv("KESTROVA_BENCH_FRAMES")) {
        frame();
        surface.writeScreenshot((std::filesystem::path(folder) / (name + ".png")).string());
    }
}
