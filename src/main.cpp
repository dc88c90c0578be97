// kestrova: the game's executable. A desktop window, or --headless with a virtual clock.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "game/APIDataBase/ServerSettings.h"
#include "game/application/RuntimeConfig.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/mvc/Context.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/SdlWindow.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace {

const char* USAGE =
    "usage: kestrova [--headless] [--frames N] [--screenshot FILE] [--storage-dir DIR] [--app-dir DIR]\n"
    "                [--env KEY=VALUE]... [--data-root URL] [--server NAME=URL]... [--error-url URL]\n"
    "  --headless         run without a window, on a virtual clock (no sleeping between frames)\n"
    "  --frames N         stop after N frames (0 or absent: run until quit)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n"
    "  --env KEY=VALUE    an environment variable for the game (repeatable)\n"
    "  --data-root URL    the asset server's base address\n"
    "  --server NAME=URL  the game server of a deployment (fb_production, ru_production)\n"
    "  --error-url URL    the error-collection endpoint\n";

constexpr uint32_t STAGE_COLOR = 0x000000;

uint64_t parseFrames(const std::string& text) {
    size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used != text.size() || n < 0)
        throw std::invalid_argument("--frames needs a whole number >= 0, not " + text);
    return static_cast<uint64_t>(n);
}

// The launcher's parameters: each --env pair, and --data-root under the empty key.
platform::runtime::LaunchParameters::Table launchParameters(const platform::runtime::CommandLine& cli) {
    platform::runtime::LaunchParameters::Table table;
    for (const std::string& pair : cli.values("env")) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::invalid_argument("--env needs KEY=VALUE, not " + pair);
        table[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    if (const auto root = cli.value("data-root")) {
        std::string url = *root;
        if (!url.empty() && url.back() != '/') url += '/';
        table[""] = url;
    }
    return table;
}

// The game's dependency-injection context for this run, initialised.
std::unique_ptr<platform::mvc::Context> startContext(platform::core::Clock& clock,
                                                     platform::runtime::EventLoop& loop) {
    auto context = std::make_unique<platform::mvc::Context>();
    context->install<game::ApplicationMVCSBundle>();
    context->configure(std::make_shared<game::RuntimeConfig>(clock, loop));
    context->initialize();
    return context;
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
    runtime::CommandLine cli(
        {"frames", "screenshot", "storage-dir", "app-dir", "env", "data-root", "server", "error-url"},
        {"headless", "help"});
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
        runtime::LaunchParameters::set(launchParameters(cli));
        game::ServerSettings::install(
            game::ServerSettings::fromOptions(cli.values("server"), cli.value("error-url").value_or("")));
        runtime::ApplicationFolders::install(runtime::ApplicationFolders(
            cli.value("app-dir") ? std::filesystem::path(*cli.value("app-dir"))
                                 : runtime::ApplicationFolders::defaultApplication(),
            cli.value("storage-dir") ? std::filesystem::path(*cli.value("storage-dir"))
                                     : runtime::ApplicationFolders::defaultStorage()));
        runtime::ApplicationFolders::current().seedStorage();
        std::unique_ptr<core::Clock> clock;
        if (cli.has("headless"))
            clock = std::make_unique<core::VirtualClock>();
        else
            clock = std::make_unique<core::SystemClock>();
        runtime::EventLoop loop(*clock);
        // Flushes every local store when it goes, also when the run ends by an error.
        runtime::LocalStoreRegistry stores(runtime::ApplicationFolders::current().storage(), *clock);
        runtime::LocalStoreRegistry::install(&stores);
        const std::unique_ptr<mvc::Context> context = startContext(*clock, loop);
        runRendered(loop, cli.has("headless"), frames, cli.value("screenshot"));
        context->destroy();
        core::Log::info("kestrova: stopped after " + std::to_string(loop.frameCount()) + " frames");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n", e.what());
        return 1;
    }
}
