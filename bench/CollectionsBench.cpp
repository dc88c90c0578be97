// One item addition heard by 200 collections of five items each: every collection looks
// the item up in its own id set, and only the one that lists it announces the find.
#include <benchmark/benchmark.h>

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/collections/Collections.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "platform/core/Log.h"

namespace {

// The two sizes give 200 × 5 = 1,000 distinct pieces, numbered from zero. The benchmark below
// names piece_137_3 outright, so COLLECTIONS must stay above 137 and ITEMS_EACH above 3, or that
// item no longer exists.
constexpr int COLLECTIONS = 200;
constexpr int ITEMS_EACH = 5;

// The common data with COLLECTIONS collections over distinct items.
std::string project() {
    std::string items =
        R"({"name": "soft", "image": "items/soft.png"}, {"name": "hard", "image": "items/hard.png"},
                           {"name": "stray", "image": "items/stray.png"})";
    std::string collections;
    for (int c = 0; c < COLLECTIONS; ++c) {
        std::string ids;
        for (int i = 0; i < ITEMS_EACH; ++i) {
            const std::string id = "piece_" + std::to_string(c) + "_" + std::to_string(i);
            // Each piece brings its own leading comma, which works only because the list already
            // starts with three items. The id lists and the collections start empty, so their
            // first entry goes in without one.
            items += R"(, {"name": ")" + id + R"(", "image": "items/piece.png"})";
            ids += (i ? ", \"" : "\"") + id + "\"";
        }
        collections += (c ? ", " : "") + std::string(R"({"name": "set_)") + std::to_string(c) +
                       R"(", "itemID": [)" + ids + "]}";
    }
    return R"({"data": {"town": [{"name": "first_town"}], "playerProfile": {"softCurrency": 0, "hardCurrency": 0},
               "userLevel": [{"name": "1", "experience": 50}], "item": [)" +
           items + "], \"collection\": [" + collections + "]}}";
}

struct World : profiletest::ProfileFixture {
    void TestBody() override {}
};

void heard(benchmark::State& state, const std::string& itemId) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.project = project();
    world.SetUp();
    world.in.map<game::NtfShowCollectionProgress>().asSingleton();
    world.in.map<game::Collections>().asSingleton();
    world.start();
    // A project that failed to build its collections would make the dispatch look fast, so the
    // count is checked before anything is timed.
    if (world.in.getInstance<game::Collections>()->collections().size() != COLLECTIONS) {
        state.SkipWithError("the collections were not built");
        return;
    }
    int64_t notices = 0;
    const platform::mvc::ScopedConnection counting =
        world.in.getInstance<game::NtfShowCollectionProgress>()->add(
            [&notices](const auto&, const auto&) { ++notices; });
    // The signal and the item are looked up once, ahead of the loop, which leaves only the
    // dispatch to its listeners in the measured time.
    const auto added = world.in.getInstance<game::NtfInventoryItemAssetAdded>();
    const auto item = world.items()->getItemAsset(itemId);
    for (auto _ : state) added->dispatch(item, 1);
    // The division needs the final iteration count, so it comes after the loop: 500 notices over
    // 500 additions report 1.
    state.counters["notices_per_add"] =
        benchmark::Counter(static_cast<double>(notices) / static_cast<double>(state.iterations()));
    world.TearDown();
}

void BM_AddOfACollectionItem(benchmark::State& state) {
    // Listed by set_137 alone, so one lookup hits and the other 199 miss.
    heard(state, "piece_137_3");
}
BENCHMARK(BM_AddOfACollectionItem)->Unit(benchmark::kMicrosecond);

void BM_AddOfAnItemOfNoCollection(benchmark::State& state) {
    // The project defines this item but no itemID list names it, so all 200 lookups miss.
    heard(state, "stray");
}
BENCHMARK(BM_AddOfAnItemOfNoCollection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
