// kestrova: the game's executable. A desktop window, or --headless with a virtual clock.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/SdlWindow.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/EventLoop.h"

namespace {

const char* USAGE =
    "usage: kestrova [--headless] [--frames N] [--screenshot FILE] [--storage-dir DIR] [--app-dir DIR]\n"
    "  --headless         run without a window, on a virtual clock (no sleeping between frames)\n"
    "  --frames N         stop after N frames (0 or absent: run until quit)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n";

constexpr uint32_t STAGE_COLOR = 0x000000;

uint64_t parseFrames(const std::string& text) {
    size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used != text.size() || n < 0) throw std::invalid_argument("--frames needs a whole number >= 0, not " + text);
    return static_cast<uint64_t>(n);
}

// Runs the loop with a render host: a window, or headless a surface of the design size.
// Every frame is cleared to the stage colour; --screenshot writes the last frame, the one
// --frames ends on or the one on which a quit arrived.
void runRendered(platform::runtime::EventLoop& loop, bool headless, uint64_t frames,
                 const std::optional<std::string>& screenshot) {
    using namespace platform;
    std::unique_ptr<render::RenderHost> host;
    if (headless)
        host = std::make_unique<render::HeadlessSurface>(render::RenderHost::DESIGN_WIDTH,
                                                         render::RenderHost::DESIGN_HEIGHT);
    else
        host = std::make_unique<render::SdlWindow>("kestrova");
    std::vector<runtime::InputEvent> events;
    loop.addInputSource([&] {
        events.clear();
        host->pollEvents(events);
        for (const auto& event : events)
            if (std::holds_alternative<runtime::QuitEvent>(event)) loop.quit();
    });
    loop.setFrameCallback([&](double) {
        render::Painter& painter = host->painter();
        painter.beginFrame(host->width(), host->height(), STAGE_COLOR);
        painter.endFrame();
        const bool last = loop.quitRequested() || (frames != 0 && loop.frameCount() + 1 == frames);
        // Before present(): a window's back buffer is undefined after the swap.
        if (screenshot && last) host->writeScreenshot(*screenshot);
        host->present();
    });
    loop.run(frames);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    runtime::CommandLine cli({"frames", "screenshot", "storage-dir", "app-dir"}, {"headless", "help"});
    try {
        cli.parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n%s", e.what(), USAGE);
        return 2;
    }
    if (cli.has("help")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    try {
        const uint64_t frames = cli.value("frames") ? parseFrames(*cli.value("frames")) : 0;
        std::unique_ptr<core::Clock> clock;
        if (cli.has("headless"))
            clock = std::make_unique<core::VirtualClock>();
        else
            clock = std::make_unique<core::SystemClock>();
        runtime::EventLoop loop(*clock);
        runRendered(loop, cli.has("headless"), frames, cli.value("screenshot"));
        core::Log::info("kestrova: stopped after " + std::to_string(loop.frameCount()) + " frames");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n", e.what());
        return 1;
    }
}
