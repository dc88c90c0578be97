// The UI library: loading the demo window's pack, and building a clip of 200 elements
// from a loaded library (the target is under 2 ms a clip).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/application/platform/Platform.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace {

using nlohmann::json;

// The game's scope for UI packs over a virtual clock and its loop.
struct Game {
    // The order of these members matters: the loop's initialiser dereferences the clock, so the
    // clock has to be declared, and thus built, first.
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(*clock);
    platform::mvc::Injector in;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();

    // The mappings go in before the root is injected, since injection is the step that reads them.
    Game() {
        platform::core::Log::setLevel(platform::core::LogLevel::Warning);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Clock>().toValue(clock);
        // The cast drops only the const of the shared platform constant, so that it fits the
        // mapping.
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        root->inject(in);
    }

    // Makes a load synchronous for the benchmarks by turning the loop here until the library
    // reports COMPLETE. The caller gets a loaded library and ends it with destroy().
    std::shared_ptr<game::UILibrary> load(const std::vector<uint8_t>& bytes) {
        auto library = std::make_shared<game::UILibrary>(root, bytes, nullptr, "bench pack");
        bool done = false;
        // The listener goes on before load(), so a COMPLETE sent during that call is heard too;
        // the loop below then takes no turn at all.
        library->addEventListener(platform::display::Event::COMPLETE,
                                  [&](platform::display::Event&) { done = true; });
        library->load();
        // Ten turns are the limit, so a pack that never completes ends in the error below and not
        // in an endless benchmark.
        for (int turn = 0; !done && turn < 10; ++turn) loop->turn();
        if (!done) throw platform::core::Error("the bench pack did not load");
        return library;
    }
};

std::vector<uint8_t> demoPack() {
    return content::UIPackBuilder::buildFile(
        std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/window_demo.json",
        content::RoomScoreFont::fontFolders());
}

// A window of 200 elements: bitmap instances, text fields, bounds markers, scale-grid
// images and nested containers, as a large list window holds them.
std::vector<uint8_t> largePack() {
    // In these initialisers a list made only of name and value pairs becomes a JSON object. The
    // additional braces round the single rect therefore make "draw" an array of one object.
    const json square = {
        {"width", 16},
        {"height", 16},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}, {"fill", "#336699"}}}}};
    json elements = json::array();
    // The remainder picks the kind, so 200 elements give 40 of each of the five: e0 is an
    // instance, e7 (7 % 5 = 2) a shape, e199 (199 % 5 = 4) a row. Each name is unique within the
    // window.
    for (int i = 0; i < 200; ++i) {
        const std::string name = "e" + std::to_string(i);
        switch (i % 5) {
            case 0:
                elements.push_back(
                    {{"type", "instance"}, {"name", name}, {"libraryItem", "dot.png"}, {"x", i}, {"y", i}});
                break;
            case 1:
                elements.push_back(
                    {{"type", "text"},
                     {"name", name},
                     {"width", 120},
                     {"height", 30},
                     {"textString", "Item"},
                     {"textFormat", {{"face", "Bebas Neue Bold"}, {"size", 20}, {"fillColor", "#ffffff"}}}});
                break;
            case 2:
                elements.push_back({{"type", "shape"}, {"name", name}, {"width", 40}, {"height", 40}});
                break;
            case 3:
                elements.push_back({{"type", "image"}, {"name", name}, {"libraryItem", "panel"}});
                break;
            default:
                // A row is itself a clip holding one icon, as a panel holds one bitmap, so the
                // window's contents nest deeper than the 200 elements listed in it.
                elements.push_back({{"type", "instance"}, {"name", name}, {"libraryItem", "row"}});
        }
    }
    // Elements refer to items by libraryName, so "dot.png", "panel" and "row" must keep the
    // spelling used in the loop above, and "window" the one given to createClip.
    const json description = {
        {"textures", {{"dot", square}}},
        {"items",
         {{{"libraryName", "dot.png"}, {"itemType", "bitmap"}, {"texture", "dot"}},
          {{"libraryName", "panel"},
           {"itemType", "movie clip"},
           {"scalingGrid", {{"left", 4}, {"top", 4}, {"right", 12}, {"bottom", 12}}},
           {"element", {{{"type", "instance"}, {"name", "bitmap"}, {"libraryItem", "dot.png"}}}}},
          {{"libraryName", "row"},
           {"itemType", "movie clip"},
           {"element", {{{"type", "instance"}, {"name", "icon"}, {"libraryItem", "dot.png"}}}}},
          {{"libraryName", "window"}, {"itemType", "movie clip"}, {"element", elements}}}}};
    return content::UIPackBuilder::build(description, "bench pack", content::RoomScoreFont::fontFolders());
}

// Times a load up to its COMPLETE, with the loop turns it takes and the library's destroy()
// included. The pack is built once, ahead of the loop, and its cost is not in the figure.
void BM_LoadDemoPack(benchmark::State& state) {
    Game game;
    const auto bytes = demoPack();
    for (auto _ : state) {
        auto library = game.load(bytes);
        benchmark::DoNotOptimize(library->atlas());
        library->destroy();
    }
    state.SetLabel("window_demo.zip, " + std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_LoadDemoPack)->Unit(benchmark::kMillisecond);

// Loads the library once, untimed, and then times createClip alone, so the figure holds no
// unpacking or loading of the pack.
void BM_BuildClipOf200Elements(benchmark::State& state) {
    Game game;
    auto library = game.load(largePack());
    for (auto _ : state) {
        auto clip = library->createClip("window");
        benchmark::DoNotOptimize(clip->numChildren());
        // Disposing of the clip is kept out of the figure, yet done on each pass, so that clips do
        // not pile up over the run.
        state.PauseTiming();
        clip->dispose();
        state.ResumeTiming();
    }
    // The library goes only after the last clip built from it has been disposed of.
    library->destroy();
}
BENCHMARK(BM_BuildClipOf200Elements)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN() because the drawing caches filled while building packs
// are released after the last benchmark.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    content::releaseDrawingCaches();
    return 0;
}
