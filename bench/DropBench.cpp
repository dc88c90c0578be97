// One roll of a room-sized drop list: fifty entries, most with a chance, a third with a
// weight, a few with both.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "game/model/utils/RandomUtils.h"
#include "platform/core/Log.h"

namespace {

std::shared_ptr<game::DropAssetList> fiftyEntries() {
    std::string entries;
    for (int i = 0; i < 50; ++i) {
        if (i) entries += ",";
        entries += R"({"name": "item_)" + std::to_string(i) + R"(", "count": )" + std::to_string(1 + i % 3);
        if (i % 3 != 2) entries += R"(, "chance": )" + std::to_string(5 + i);
        if (i % 3 != 0) entries += R"(, "weight": )" + std::to_string(0.5 + i % 7);
        entries += "}";
    }
    return std::make_shared<game::DropAssetList>(
        std::make_shared<game::AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(R"({"dropItem": [)" + entries + "]}"));
}

void BM_GetDropFiftyEntries(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    const auto list = fiftyEntries();
    platform::core::Random random(42);
    const game::RandomUtils roller(random);
    size_t picks = 0;
    for (auto _ : state) {
        const auto drop = roller.getDrop(*list, 25);
        picks += drop.size();
        benchmark::DoNotOptimize(drop.data());
    }
    state.counters["picks_per_roll"] =
        benchmark::Counter(static_cast<double>(picks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetDropFiftyEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
