// The collections window's two costs per card and per list: filling one card of five items
// and four activators (its slots, counts, pay and button, over the real window pack), and
// the weighted exchange sort of a tab of 200 collections.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/model/collections/Collections.h"
#include "game/view/windows/collections/CollectionWindowMediator.h"
#include "game/view/windows/collections/CollectionsWindowFixture.h"
#include "platform/core/Log.h"

namespace {

constexpr int ENTRIES = 200;

// The window tests' collections and "chest": five items and four activators.
struct World : collectionwindowtest::CollectionsWindowFixture {
    World() {
        const std::string chest =
            R"({"name": "chest", "itemID": ["lamp_1", "lamp_2", "lamp_3", "lamp_4", "pearl_1"],
                "activator": [{"name": "salt", "count": 2}, {"name": "bomb"}, {"name": "laser", "count": 3},
                              {"name": "tea"}], "rewardSoftMoney": 10, "collectionType": "other"},)";
        project.insert(project.find(R"({"name": "pearls", "itemID")"), chest);
    }
    void TestBody() override {}
};

void BM_FillACardOfFiveItemsAndFourActivators(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.open();
    if (!world.allCards(5)) {
        state.SkipWithError("the cards were not built");
        world.TearDown();
        return;
    }
    const auto card = world.card("chest");
    auto* list = world.container();
    for (auto _ : state) {
        // A new card of the same collection, built and filled the way the window builds it.
        const auto fresh = std::make_shared<game::CollectionView>(card->collection());
        list->addContent(fresh);
        if (!world.until([&] { return fresh->loaded(); })) {
            state.SkipWithError("the card did not fill");
            break;
        }
        state.PauseTiming();
        list->content().removeChild(fresh.get());
        fresh->dispose();
        state.ResumeTiming();
    }
    world.TearDown();
}
BENCHMARK(BM_FillACardOfFiveItemsAndFourActivators)->Unit(benchmark::kMicrosecond);

void BM_SortTwoHundredEntries(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    const auto collections = world.in.getInstance<game::Collections>();
    game::CollectionWindowMediator::Entries entries;
    const auto& all = collections->collections();
    for (int i = 0; i < ENTRIES; ++i)
        entries.push_back(std::make_shared<game::CollectionWindowEntry>(
            all[static_cast<size_t>(i) % all.size()]->collectionAsset(), 10 * ((i * 7) % 6)));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = entries;
        state.ResumeTiming();
        game::CollectionWindowMediator::sortEntries(list);
        benchmark::DoNotOptimize(list.data());
    }
    world.TearDown();
}
BENCHMARK(BM_SortTwoHundredEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
