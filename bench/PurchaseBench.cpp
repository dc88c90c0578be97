// Crediting one purchase record: its case with the currency and the metrics flag, the
// charged mark, and the info window queued.
#include <benchmark/benchmark.h>

#include <string>

#include "game/command/store/AddInAppItem.h"
#include "game/model/data/Statistics.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/core/Log.h"

namespace {

struct World : profiletest::ProfileFixture {
    void TestBody() override {}
};

void BM_CreditRecord(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.start();
    world.in.map<game::NtfAddInAppItem>().asSingleton();
    world.in.map<game::SocialController>().asSingleton();
    const auto credit = world.in.instantiate<game::AddInAppItem>();
    int payment = 0;
    for (auto _ : state) {
        platform::core::Value record = platform::core::Value::object();
        record.set("payment_id", "pay-" + std::to_string(++payment));
        record.set("item_id", "hard");
        record.set("amount", 30);
        credit->execute(record);
        state.PauseTiming();
        game::Statistics::clearAllTasks();
        world.windows->closeAllWindows();
        state.ResumeTiming();
    }
    world.TearDown();
}
BENCHMARK(BM_CreditRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
