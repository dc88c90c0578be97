// Progress bars of a pack on a display list's stage. An idle frame advances the frame
// loop's juggler over 100 bars that show their values (the target is under 5 µs for all
// 100); a gliding step moves one bar a quarter of the way and prints its number (the
// target is under 50 µs).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/UIFactory.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Event.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace {

using nlohmann::json;

// Used both to build the pack and to walk its bars, so the names run from bar0 to bar99 in both
// places.
constexpr int BARS = 100;

// Describes one texture as a single filled rectangle that covers its whole area; "draw" is a list,
// here with one shape.
json picture(int width, int height, const std::string& colour) {
    return {
        {"width", width},
        {"height", height},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"fill", colour}}}}};
}

// A bar (background, masked fill, number) and a clip "bars" of 100 of them.
std::vector<uint8_t> barsPack() {
    json bars = json::array();
    // The ui_type property marks each instance as a progress bar, and barOf() relies on getting
    // that type back. Rows are 24 units apart, so bar 20 already starts at 480, the stage's
    // height. The bars below it still count here, as the benchmarks advance objects and draw
    // nothing.
    for (int i = 0; i < BARS; ++i)
        bars.push_back({{"type", "instance"},
                        {"name", "bar" + std::to_string(i)},
                        {"libraryItem", "bar"},
                        {"y", 24 * i},
                        {"property", {{"name", "ui_type"}, {"value", "progress_bar"}}}});
    // Items refer to each other by libraryName. In "bar", the marker names progress_mask as its
    // parent layer, and that mask is the clip "hole" around the same fill.png, so fill and mask
    // have the same size. "bars" then places the 100 instances.
    const json items = json::array({
        {{"libraryName", "fill.png"}, {"itemType", "bitmap"}, {"texture", "fill"}},
        {{"libraryName", "back.png"}, {"itemType", "bitmap"}, {"texture", "back"}},
        {{"libraryName", "hole"},
         {"itemType", "movie clip"},
         {"element", json::array({{{"type", "instance"}, {"name", "bitmap"}, {"libraryItem", "fill.png"}}})}},
        {{"libraryName", "bar"},
         {"itemType", "movie clip"},
         {"element",
          json::array(
              {{{"type", "text"},
                {"name", "progress_text"},
                {"width", 80},
                {"height", 20},
                {"textString", "0"},
                {"textFormat", {{"face", "Bebas Neue Bold"}, {"size", 16}, {"fillColor", "#ffffff"}}}},
               {{"type", "instance"},
                {"name", "progress_marker"},
                {"libraryItem", "fill.png"},
                {"layerType", "masked"},
                {"parentLayer", "progress_mask"}},
               {{"type", "image"}, {"name", "progress_mask"}, {"libraryItem", "hole"}, {"layerType", "mask"}},
               {{"type", "instance"}, {"name", "bg"}, {"libraryItem", "back.png"}}})}},
        {{"libraryName", "bars"}, {"itemType", "movie clip"}, {"element", bars}},
    });
    return content::UIPackBuilder::build(
        {{"textures", {{"fill", picture(180, 20, "#f39c12")}, {"back", picture(180, 20, "#1b2631")}}},
         {"items", items}},
        "bench pack", content::RoomScoreFont::fontFolders());
}

// A small game around one display list: clock, loop, injector, asset root and the factory that
// answers the library's element requests. The library is declared last, so it is destroyed first,
// while the root and factory it was given are still there.
struct Game {
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(*clock);
    platform::mvc::Injector in;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();
    platform::display::DisplayList display{640, 480};
    game::UIFactory factory;

    Game() {
        platform::core::Log::setLevel(platform::core::LogLevel::Warning);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Clock>().toValue(clock);
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        // The root is injected only after the loop, clock, platform and environment are mapped, so
        // that it can find them.
        root->inject(in);
        // The tween utilities take a plain pointer to this display's juggler, set for the whole
        // process. The destructor's body clears it before the display member is destroyed, so it
        // never points at a dead juggler.
        game::TweenAnimationUtils::useJuggler(&display.juggler());
    }
    ~Game() { game::TweenAnimationUtils::useJuggler(nullptr); }

    // The clip "bars" on the stage.
    std::shared_ptr<game::UIClip> bars() {
        // The library is held in a member because it must outlive this call: its request listener
        // uses this object's factory. Both listeners are added before load(), so no event raised
        // during loading or by createClip() is missed.
        _library = std::make_shared<game::UILibrary>(root, barsPack(), nullptr, "bench pack");
        bool done = false;
        _library->addEventListener(platform::display::Event::COMPLETE,
                                   [&](platform::display::Event&) { done = true; });
        _library->addEventListener<game::UIElementRequest>(
            game::UIElementRequest::UI_ELEMENT_REQUEST,
            [this](game::UIElementRequest& r) { factory.elementRequestHandler(r); });
        _library->load();
        // At most ten turns, so a pack that never completes ends in the error below and not in an
        // endless loop. If load() has already completed, no turn is run.
        for (int turn = 0; !done && turn < 10; ++turn) loop->turn();
        if (!done) throw platform::core::Error("the bench pack did not load");
        auto clip = _library->createClip("bars");
        display.stage().addChild(clip);
        return clip;
    }

private:
    std::shared_ptr<game::UILibrary> _library;
};

// A missing child and a child of another type both end in the same error, because dynamic_cast of
// a null pointer is null. The reference is good only as long as the clip keeps the bar.
game::UIProgressBar& barOf(game::UIClip& clip, int index) {
    auto* bar = dynamic_cast<game::UIProgressBar*>(clip.getChildByName("bar" + std::to_string(index)));
    if (!bar) throw platform::core::Error("the bench pack has no bar " + std::to_string(index));
    return *bar;
}

void BM_IdleBarsFrame(benchmark::State& state) {
    Game game;
    const auto clip = game.bars();
    // Settles every bar before the timing, so the loop measures frames in which no bar is gliding.
    for (int i = 0; i < BARS; ++i) barOf(*clip, i).setMaximum(0);  // lands at once
    auto& juggler = game.display.juggler();
    for (auto _ : state) juggler.advanceTime(1.0 / 60);
    // Counts whatever the juggler holds after the run, read from the juggler and not from BARS, so
    // the report shows how many objects each timed frame really went over.
    state.counters["bars"] = static_cast<double>(juggler.numObjects());
    // The clip leaves the stage and is disposed while the game, declared before it, is still
    // alive. The drawing caches are released after that.
    clip->removeFromParent();
    clip->dispose();
    content::releaseDrawingCaches();
}
BENCHMARK(BM_IdleBarsFrame)->Unit(benchmark::kMicrosecond);

// Steps one bar directly, without the juggler, so the other 99 bars add nothing to the time. The
// average mixes the passes that set a value with the more frequent ones that glide.
void BM_GlidingStep(benchmark::State& state) {
    Game game;
    const auto clip = game.bars();
    auto& bar = barOf(*clip, 0);
    double target = 100;
    for (auto _ : state) {
        // Each pass is one step: a new value once the last one has landed, else a glide.
        if (bar.displayValue() == bar.value()) {
            // The target swaps between the two ends: the first value set is 100 and leaves 100 -
            // 100 = 0 for next time, which then leaves 100 again. The bar therefore always has a
            // full distance to travel, however many passes are run.
            bar.setValue(target);
            target = 100 - target;
        } else {
            bar.advanceTime(1.0 / 60);
        }
        benchmark::DoNotOptimize(bar.displayValue());
    }
    clip->removeFromParent();
    clip->dispose();
    content::releaseDrawingCaches();
}
BENCHMARK(BM_GlidingStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
