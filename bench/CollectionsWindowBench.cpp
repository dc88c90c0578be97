// The collections window's two costs that grow with the game's data: filling one card
// (five items, four activators, the reward and the pay) from the window's held pack, and
// the weighted exchange sort of a tab of 200 collections.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

}  // namespace

BENCHMARK_MAIN();
