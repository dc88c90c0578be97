// The collections window's two costs that grow with the game's data: filling one card
// (five items, four activators, the reward and the pay) from the window's held pack, and
// the weighted exchange sort of a tab of 200 collections; and a running frame of the
// completed window of a story collection, drawn (target under 16.7 ms, with a plain
// full-screen pass timed beside it, ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/view/windows/collections/CollectionCompletedWindowView.h"
#include "game/view/windows/collections/CollectionsWindowFixture.h"
#include "platform/core/Log.h"

namespace {

struct World : collectionwindowtest::CollectionsWindowFixture {
    void TestBody() override {}
};

// The fixture's data with one more collection of five items and four activators.
std::string projectWithFullCard(std::string project) {
    const std::string list = R"("collection": [)";
    project.insert(project.find(list) + list.size(),
                   R"({"name": "full", "itemID": ["lamp_1", "lamp_2", "lamp_3", "lamp_4", "lamp_5"],
                       "activator": [{"name": "salt", "count": 1}, {"name": "tea", "count": 2},
                                     {"name": "bomb", "count": 1}, {"name": "laser", "count": 3}],
                       "rewardID": [{"name": "bomb"}, {"name": "tea", "count": 2}], "rewardSoftMoney": 90,
                       "collectionType": "other"},)");
    return project;
}

void fillCard(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.project = projectWithFullCard(world.project);
    world.SetUp();
    world.give({"lamp_1", "lamp_3", "salt"});
    world.open();
    auto* list = world.container();
    const auto asset = world.in.getInstance<game::Collections>()->getCollectionAsset("full");
    if (!list || !asset) {
        state.SkipWithError("the window or the collection is not there");
        world.TearDown();
        return;
    }
    for (auto _ : state) {
        const auto card = std::make_shared<game::CollectionView>(asset);
        // The card's mediator fills it at once: the window's pack is held.
        list->addContent(card);
        if (!card->rootClip()) {
            state.SkipWithError("the card was not filled");
            break;
        }
        state.PauseTiming();
        card->parent()->removeChild(card.get());
        card->dispose();
        state.ResumeTiming();
    }
    world.TearDown();
}
BENCHMARK(fillCard)->Unit(benchmark::kMicrosecond);

void sortTab(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    const auto collections = world.in.getInstance<game::Collections>();
    game::CollectionWindowMediator::Entries tab;
    const char* ids[] = {"pearls", "lamps", "clocks", "maps"};
    for (int i = 0; i < 200; ++i)
        tab.push_back(std::make_shared<game::CollectionWindowEntry>(
            collections->getCollectionAsset(ids[i % 4]), 10 * ((i * 7) % 6)));
    for (auto _ : state) {
        auto entries = tab;
        game::CollectionWindowMediator::sortEntries(entries);
        benchmark::DoNotOptimize(entries.data());
    }
    world.TearDown();
}
BENCHMARK(sortTab)->Unit(benchmark::kMicrosecond);

// A running frame of the completed window of the story collection (three items, three rewards
// and the money), standing over the map, drawn.
void BM_CollectionCompleteWindowFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.give({"pearl_1", "pearl_2", "pearl_3"});
    const auto window = std::make_shared<game::CollectionCompletedWindowView>("pearls");
    world.windows->addWindow(window);
    const bool ready = world.until([&] {
        world.advance(0.05);
        return window->isWindowReady();
    });
    for (int i = 0; i < 15; ++i) world.advance(0.1);
    if (!ready) {
        state.SkipWithError("the completed window did not open");
    } else {
        timeRunningFrames(state, world, "collection-complete");
    }
    world.windows->closeAllWindows();
    for (int i = 0; i < 15; ++i) world.advance(0.1);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_CollectionCompleteWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
