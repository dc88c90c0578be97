// A pack list box of 1,000 entries whose item views are control renderers with clips of
// a pack loaded once: one scroll step moves the view port, gives the views that left it
// the entries that came in, and places them (the target is under 50 µs a step). No view
// may be made after the first screenful; the counter "madeWhileScrolling" shows it.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/collections/FixedItemsCollection.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/UIControlRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace {

using nlohmann::json;

// Builds a pack in memory, loads it through UILibrary and scrolls the list box found in its window
// clip. Game holds the services the library needs, and its factory answers the library's requests
// for controls, which is how the listbox property becomes a UIListBox. The box makes its views
// through a callback that clips a row from the same library. After a first validated layout the
// number of views is recorded, and the scrolling that follows is held to that number.
const std::string PACK = "app:/common/x1/list_bench.zip";

// A row clip (a picture and a label) and a clip with a list box of 400 x 300.
std::vector<uint8_t> listPack() {
    const json square = {
        {"width", 16},
        {"height", 16},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}, {"fill", "#336699"}}}}};
    // The arrays are spelled out with json::array because a plain braced list may be read as an
    // object when its elements look like key and value pairs.
    const json items = json::array({
        {{"libraryName", "dot.png"}, {"itemType", "bitmap"}, {"texture", "dot"}},
        {{"libraryName", "row"},
         {"itemType", "movie clip"},
         {"element",
          json::array(
              {{{"type", "instance"}, {"name", "pic"}, {"libraryItem", "dot.png"}, {"scaleX", 2}},
               {{"type", "text"},
                {"name", "_label"},
                {"x", 40},
                {"width", 200},
                {"height", 30},
                {"textString", "Entry"},
                {"textFormat", {{"face", "Bebas Neue Bold"}, {"size", 20}, {"fillColor", "#ffffff"}}}}})}},
        {{"libraryName", "list_skin"},
         {"itemType", "movie clip"},
         {"element", json::array({{{"type", "shape"},
                                   {"name", "listbox_bounds"},
                                   {"x", 200},
                                   {"y", 150},
                                   {"width", 400},
                                   {"height", 300}}})}},
        {{"libraryName", "window"},
         {"itemType", "movie clip"},
         {"element",
          json::array({{{"type", "instance"},
                        {"name", "items"},
                        {"libraryItem", "list_skin"},
                        {"property", json::array({{{"name", "ui_type"}, {"value", "listbox"}},
                                                  {{"name", "listbox_layout_type"}, {"value", "vertical"}},
                                                  {{"name", "listbox_layout_gap"}, {"value", "4"}}})}}})}},
    });
    return content::UIPackBuilder::build({{"textures", {{"dot", square}}}, {"items", items}}, "bench pack",
                                         content::RoomScoreFont::fontFolders());
}

// Members are initialised in the order declared: the loop is built from *clock, so the clock has
// to stay above it.
struct Game {
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(*clock);
    platform::mvc::Injector in;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();
    // Handed out as a plain pointer, which the destructor clears before this member goes away.
    platform::display::Juggler juggler;
    game::UIFactory factory;

    Game() {
        platform::core::Log::setLevel(platform::core::LogLevel::Warning);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Clock>().toValue(clock);
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        // Comes after the mappings, so that what the root asks the injector for is already there.
        root->inject(in);
        game::TweenAnimationUtils::useJuggler(&juggler);
    }
    ~Game() { game::TweenAnimationUtils::useJuggler(nullptr); }

    // Loads a pack to its end by turning the event loop by hand. The request listener keeps a
    // pointer to this Game, so the Game must outlive the library returned.
    std::shared_ptr<game::UILibrary> load(const std::vector<uint8_t>& bytes) {
        auto library = std::make_shared<game::UILibrary>(root, bytes, nullptr, "bench pack");
        bool done = false;
        library->addEventListener(platform::display::Event::COMPLETE,
                                  [&](platform::display::Event&) { done = true; });
        library->addEventListener<game::UIElementRequest>(
            game::UIElementRequest::UI_ELEMENT_REQUEST,
            [this](game::UIElementRequest& r) { factory.elementRequestHandler(r); });
        // Both listeners are in place before this call, so neither a request nor the completion
        // can be missed, even if one is sent during load() itself.
        library->load();
        // Stops as soon as the pack is complete, or after ten turns, so a pack that never
        // completes ends in an error and not in an endless loop.
        for (int turn = 0; !done && turn < 10; ++turn) loop->turn();
        if (!done) throw platform::core::Error("the bench pack did not load");
        return library;
    }
};

void BM_ListBoxScrollStep(benchmark::State& state) {
    // Declared first and so destroyed last, after the library and window, which rely on its
    // factory and services.
    Game game;
    const auto library = game.load(listPack());
    const auto window = library->createClip("window");
    // Null when the child is missing or is some other control, for instance if the factory did not
    // build a list box for it. The return below is needed because the rest of the function uses
    // the pointer.
    auto* box = dynamic_cast<game::UIListBox*>(window->getChildByName("items"));
    if (!box) {
        state.SkipWithError("the pack has no list box");
        return;
    }
    // Capturing the shared pointer by value keeps the library alive for as long as the box holds
    // this function. Every call makes a new renderer with its own row clip, so the number of calls
    // is what the reuse of views has to keep low.
    box->setCreateListItem([library]() -> std::shared_ptr<platform::display::DisplayObject> {
        auto renderer = std::make_shared<game::UIControlRenderer>(PACK, "row");
        renderer->setControlClip(library->createClip("row"));
        return renderer;
    });
    std::vector<std::shared_ptr<int>> entries;
    entries.reserve(1000);
    for (int i = 0; i < 1000; ++i) entries.push_back(std::make_shared<int>(i));
    box->setCollection(std::make_shared<game::FixedItemsCollection>(entries));
    const auto& list = *box->baseList();
    // A screenful is the rows a view port between two row edges touches.
    box->baseList()->setVerticalScrollPosition(17);
    // Lays the list out at once, so that the views exist when they are counted and the scroll
    // maximum is known. With rows 34 apart, a port from 17 to 317 touches ten rows, while one from
    // 0 to 300 touches nine; counting at 0 would make the tenth look like a view made while
    // scrolling.
    box->baseList()->validate();
    const size_t firstScreenful = box->rendererList().size();
    const float maximum = box->baseList()->maxVerticalScrollPosition();
    float position = 0;
    for (auto _ : state) {
        position += 7;  // rows of about 34: most steps change which rows are in view
        // Going back to the top is timed as well, and there no row in view stays in view. It is
        // rare: with rows 34 apart, a pass down the 1,000 entries takes about 4,800 steps.
        if (position > maximum) position = 0;
        box->baseList()->setVerticalScrollPosition(position);
        // Passing the size on keeps the compiler from dropping the read.
        benchmark::DoNotOptimize(box->baseList()->activeRenderers().size());
    }
    state.counters["firstScreenful"] = static_cast<double>(firstScreenful);
    // Zero when the views of the first screenful were enough for all the scrolling.
    state.counters["madeWhileScrolling"] = static_cast<double>(box->rendererList().size() - firstScreenful);
    state.counters["created"] = static_cast<double>(list.createdRenderers().size());
    // Turns a growing number of views into a failed benchmark, so it cannot pass unnoticed as just
    // another counter.
    if (box->rendererList().size() != firstScreenful) state.SkipWithError("views were made while scrolling");

    window->dispose();
    content::releaseDrawingCaches();
}
BENCHMARK(BM_ListBoxScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
