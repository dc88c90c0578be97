// The timed player state on each of its beats: the buffs' one-second tick over 50 active
// buffs, none of them due, and one frame of the game clock with 100 events pending, none
// of them due (only the earliest is read).
#include <benchmark/benchmark.h>

#include <string>

#include "game/model/profile/EnergyFixture.h"
#include "platform/core/Log.h"

namespace {

struct World : profiletest::EnergyFixture {
    void TestBody() override {}
};

void BM_BuffTickOver50Buffs(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    // One class that admits all of them.
    const std::string from = R"("buff": [)";
    world.configure(80, 5, 180);
    world.project.replace(
        world.project.find(from), from.size(),
        from + R"({"name": "bulk", "type": "vip", "maxCount": 100, "duration": 1, "class": "x"},
                                    {"name": "bulk_buff", "type": "vip", "power": 1, "duration": 10, "class": "bulk"},)");
    world.SetUp();
    world.start();
    world.ready();
    const auto buffs = world.buffs();
    for (int i = 0; i < 50; ++i) {
        world.clock.advance(1);
        buffs->addNewBuff("bulk_buff");
    }
    if (buffs->buffs().size() != 50) state.SkipWithError("the buffs were not added");
    for (auto _ : state) buffs->updateBuffsStatus();
    world.TearDown();
}
BENCHMARK(BM_BuffTickOver50Buffs)->Unit(benchmark::kMicrosecond);

void BM_ClockFrameWith100Pending(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.configure(80, 5, 180);
    world.SetUp();
    world.start();
    const auto timer = std::static_pointer_cast<game::GameTimerImp>(world.in.getInstance<game::GameTimer>());
    const double now = static_cast<double>(world.clock.nowMs());
    for (int i = 0; i < 100; ++i)
        timer->registerEvent(std::make_shared<game::GameTimerEvent>(game::DateImmt(now), 1e9 + i, "bench"));
    for (auto _ : state) timer->advanceTime(1.0 / 60);
    state.counters["pending"] = static_cast<double>(timer->pendingEvents().size());
    world.TearDown();
}
BENCHMARK(BM_ClockFrameWith100Pending)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
