// Ten adds inside one change-log case: the store is written once, when the case ends,
// rows and case in one transaction.
#include <benchmark/benchmark.h>

#include "game/model/profile/ProfileFixture.h"
#include "platform/core/Log.h"

namespace {

// Times one statistics case that wraps ten item adds and reports how many store commits happen by
// the time it closes, using the profile fixture outside any test runner. TestBody is empty because
// the benchmark calls SetUp, start and TearDown itself.
struct World : profiletest::ProfileFixture {
    void TestBody() override {}
};

void BM_TenAddsInOneCase(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.start();
    const auto items = world.items();
    const auto store = world.store();
    items->addItem("bolt", 1);
    uint64_t flushes = 0;
    for (auto _ : state) {
        const uint64_t before = store->commitCount();
        {
            // The inner braces end the case before the commit count is read again, so a write made
            // at its close is counted.
            const game::Statistics::Case open(game::StatisticsEvent("bench"));
            for (int i = 0; i < 10; ++i) items->addItem("bolt", 1);
        }
        flushes += store->commitCount() - before;
        state.PauseTiming();
        game::Statistics::clearAllTasks();
        // Runs untimed, and its commits stay out of the total because the next iteration reads the
        // count afresh.
        store->flush();
        state.ResumeTiming();
    }
    state.counters["flushes_per_case"] =
        benchmark::Counter(static_cast<double>(flushes) / static_cast<double>(state.iterations()));
    world.TearDown();
}
BENCHMARK(BM_TenAddsInOneCase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
