// The asset loader's hot paths for a screen that is built again from resources that
// are already loaded: a refer of 25 cached, completed requests from `registerRefer` to
// its `resourcesComplete` (which comes on the next turn of the loop), and one
// `getResourceItem` for a cached item. Targets: under 100 µs and under 5 µs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "support/AssetLoaderMappings.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

constexpr int REQUESTS = 25;

class Refer : public IResourceRefer {
public:
    explicit Refer(std::vector<ResourceParam> requests) : _requests(std::move(requests)) {}
    void resourceList(std::vector<ResourceParam>& list) override {
        list.insert(list.end(), _requests.begin(), _requests.end());
    }
    void resourcesComplete(const Items& dictionary) override {
        ++calls;
        size = dictionary.size();
    }
    int calls = 0;
    size_t size = 0;

private:
    std::vector<ResourceParam> _requests;
};

// A loader over a storage folder of 25 small files, all loaded and held by one refer.
struct LoadedAssets {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    platform::mvc::Injector in;
    std::unique_ptr<testsupport::AssetLoaderMappings> mappings;
    std::vector<ResourceParam> requests;
    std::shared_ptr<Refer> holder;

    LoadedAssets() {
        fs::create_directories(dir / "storage" / "common");
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        for (int i = 0; i < REQUESTS; ++i) {
            const std::string name = "common/file_" + std::to_string(i) + ".bin";
            std::ofstream(dir / "storage" / name, std::ios::binary) << std::string(1024, 'x');
            requests.emplace_back(name, ResourceType::BYTES, "file_" + std::to_string(i));
        }
        in.map<platform::core::Clock>().toValue(clock);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        mappings = std::make_unique<testsupport::AssetLoaderMappings>(in);
        holder = std::make_shared<Refer>(requests);
        mappings->loader->registerRefer(holder);
        for (int turn = 0; turn < 100 && holder->calls == 0; ++turn) loop->turn();
        if (holder->calls != 1 || holder->size != REQUESTS)
            throw std::runtime_error("the files did not load");
    }
};

void BM_RegisterReferOfCachedCompletedItems(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Error);
    LoadedAssets assets;
    const auto refer = std::make_shared<Refer>(assets.requests);
    for (auto _ : state) {
        const int before = refer->calls;
        assets.mappings->loader->registerRefer(refer);
        while (refer->calls == before) assets.loop->turn();
        state.PauseTiming();
        assets.mappings->loader->removeRefer(refer);
        state.ResumeTiming();
    }
    if (refer->size != REQUESTS) state.SkipWithError("the refer did not get its items");
}
BENCHMARK(BM_RegisterReferOfCachedCompletedItems)->Unit(benchmark::kMicrosecond);

void BM_GetCachedResourceItem(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Error);
    LoadedAssets assets;
    const auto refer = std::make_shared<Refer>(std::vector<ResourceParam>{});
    const ResourceParam& param = assets.requests[REQUESTS / 2];
    int held = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(assets.mappings->loader->getResourceItem(refer, param));
        if (++held == 1000) {
            // The item's refer list grows by one a call: let it go now and then.
            state.PauseTiming();
            assets.mappings->loader->removeRefer(refer);
            held = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GetCachedResourceItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
