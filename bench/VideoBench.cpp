// The video player's cost a frame, on the demo film (640 x 360, 25 fps), headless:
//   frame  one film frame decoded, converted to RGBA and uploaded into its texture (the
//          draw that uploads it included);
//   play   a whole game frame at 1334 x 750 while the film plays: the juggler's advance
//          of 1/60 s, the black back, the full-screen picture and the subtitle line drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CairoSurface.h"
#include "VideoBuilder.h"
#include "platform/display/DisplayList.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/video/VideoPlayerControl.h"

namespace {

using platform::video::VideoPlayerControl;

// Builds the film on the first call and keeps its path for the rest of the run. Both benchmarks
// make that first call before their timed loops, so encoding is never measured. The process id in
// the name keeps runs going on side by side from sharing a file.
const std::string& demoFilm() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() /
                          ("kestrova_video_bench_" + std::to_string(getpid()) + ".mp4");
        const auto bytes =
            content::VideoBuilder::build({{"title", "KESTROVA"}, {"caption", "A quiet town"}}, "demo");
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before anyone gets its path.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }();
    return path;
}

void restartWhenOver(VideoPlayerControl& player, benchmark::State& state) {
    if (player.playing()) return;
    state.PauseTiming();
    player.play(demoFilm(), "demo");
    state.ResumeTiming();
}

// The player is advanced directly and is not in the juggler, so each pass moves it by exactly 1/25
// s, one frame of the 25 fps film.
void frame(benchmark::State& state) {
    platform::render::HeadlessSurface surface(640, 360);
    platform::display::DisplayList display(640, 360);
    display.start();
    const auto player = std::make_shared<VideoPlayerControl>(640, 360);
    // The image starts without a texture, so its size is set by hand; the picture arrives in the
    // loop.
    const auto image = std::make_shared<platform::display::Image>(nullptr);
    image->readjustSize(640, 360);
    player->addChild(image);
    display.stage().addChild(player);
    player->play(demoFilm(), "demo");
    for (auto _ : state) {
        restartWhenOver(*player, state);
        player->advanceTime(1.0 / 25);
        // The texture is taken after the advance and before the render, so that the draw shows the
        // frame just reached.
        image->setTexture(player->texture());
        display.render(surface.painter());
        surface.painter().endFrame();
    }
}
BENCHMARK(frame)->Unit(benchmark::kMillisecond);

// Here the film runs slower than the game: 12 passes of 1/60 s make 0.2 s, in which 5 film frames
// fall due. The figure is thus an average over passes with and without a new film frame.
void play(benchmark::State& state) {
    platform::render::HeadlessSurface surface(1334, 750);
    platform::display::DisplayList display(1334, 750);
    display.start();
    const auto back = std::make_shared<platform::display::Quad>(1334, 750, 0x000000);
    display.stage().addChild(back);
    const auto player = std::make_shared<VideoPlayerControl>(1334, 750);
    const auto image = std::make_shared<platform::display::Image>(nullptr);
    image->readjustSize(1334, 750);
    player->addChild(image);
    display.stage().addChild(player);
    display.juggler().add(player);
    const auto subtitle =
        std::make_shared<platform::display::TextField>(1100, 60, "Kestrova. A quiet town by the sea.");
    // Centres the line: (1334 - 1100) / 2 = 117. Its lower edge is at 680 + 60 = 740, ten above
    // the bottom.
    subtitle->setPosition(117, 680);
    subtitle->setFilter(
        std::make_shared<platform::display::DropShadowFilter>(4.0f, 0.8f, 0x000000, 1.0f, 2.0f, 1.0f));
    display.stage().addChild(subtitle);
    player->play(demoFilm(), "demo");
    for (auto _ : state) {
        if (!player->playing()) {
            state.PauseTiming();
            player->play(demoFilm(), "demo");
            // Only the juggler advances the player in this benchmark, so a restart also registers
            // it there again, a step restartWhenOver does not have.
            display.juggler().add(player);
            state.ResumeTiming();
        }
        display.advanceTime(1.0 / 60);
        image->setTexture(player->texture());
        display.render(surface.painter());
        surface.painter().endFrame();
    }
}
BENCHMARK(play)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The path comes from the same call that makes the film; if no benchmark ran, the film is
    // built here and removed at once.
    std::filesystem::remove(demoFilm());
    content::releaseDrawingCaches();
    return 0;
}
