// kestrova: the game's executable. A desktop window, or --headless with a virtual clock.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/application/RuntimeConfig.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace {

const char* USAGE =
    "usage: kestrova [--headless] [--frames N] [--storage-dir DIR] [--app-dir DIR]\n"
    "  --headless      run without a window, on a virtual clock (no sleeping between frames)\n"
    "  --frames N      stop after N frames (0 or absent: run until quit)\n";

uint64_t parseFrames(const std::string& text) {
    size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used != text.size() || n < 0)
        throw std::invalid_argument("--frames needs a whole number >= 0, not " + text);
    return static_cast<uint64_t>(n);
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

// Where the player's progress lives: --storage-dir, else $XDG_DATA_HOME/kestrova, else
// ~/.local/share/kestrova.
std::filesystem::path storageFolder(const platform::runtime::CommandLine& cli) {
    if (auto dir = cli.value("storage-dir")) return *dir;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "kestrova";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "kestrova";
    return std::filesystem::current_path() / "kestrova-data";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    runtime::CommandLine cli({"frames", "storage-dir", "app-dir"}, {"headless", "help"});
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
        // Flushes every local store when it goes, also when the run ends by an error.
        runtime::LocalStoreRegistry stores(storageFolder(cli), *clock);
        runtime::LocalStoreRegistry::install(&stores);
        const std::unique_ptr<mvc::Context> context = startContext(*clock, loop);
        loop.run(frames);
        context->destroy();
        core::Log::info("kestrova: stopped after " + std::to_string(loop.frameCount()) + " frames");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n", e.what());
        return 1;
    }
}
