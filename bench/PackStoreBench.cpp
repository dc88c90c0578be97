// Storing a downloaded pack: a 4 MB pack zip of 200 files unpacked and written into the
// storage folder one member at a time through the loader's store requests, from the
// zip storage's `store` until its completion. Target: under 250 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/AssetsZipResourceItem.h"
#include "game/model/preloader/ZipLocalStorage.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/AssetLoaderMappings.h"
#include "support/TempDir.h"
#include "support/ZipBytes.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

constexpr int FILES = 200;
// Integer division rounds down: 4194304 / 200 gives 20971 bytes a file, so the unpacked files add
// up to 4194200 bytes, 104 short of 4 MB.
constexpr size_t FILE_BYTES = (4u << 20) / FILES;

// A task that is already done: the pack's bytes, as the web task hands them over.
class DoneTask : public AssetTask {
public:
    DoneTask(AssetUrl url, const std::vector<uint8_t>& bytes)
        : AssetTask(std::move(url), ResourceType::ASSETS_ZIP, false) {
        setData(AssetData::bytes(
            platform::core::Value::bytes(platform::core::Value::Bytes(bytes.begin(), bytes.end()))));
    }
    // Registering starts nothing, since the bytes are set in the constructor. Completion comes
    // only from finish(), which lets downloaded() build and inject its item around the task first.
    void register_() override {}
    void finish() { fireComplete(); }
};

// Everything a store needs apart from the timed storage itself. Members are built in the order
// they are declared: the loop takes the clock by reference and the mappings take the injector, so
// both must stay below what they refer to.
struct PackStore {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    platform::mvc::Injector in;
    std::unique_ptr<testsupport::AssetLoaderMappings> mappings;
    std::vector<uint8_t> pack;

    PackStore() {
        // Off Android the storages write the pack themselves.
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::WEB_VERSION);
        // The folders point into this fixture's own temporary directory, so stored files land
        // there and the check at the end of the benchmark can find them.
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        fs::create_directories(dir / "storage");
        in.map<platform::core::Clock>().toValue(clock);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        // The environment is registered after the clock, loop, random source and platform are
        // mapped, and before the loader's mappings are made over the same injector.
        in.getInstance<Environment>()->register_();
        mappings = std::make_unique<testsupport::AssetLoaderMappings>(in);
        testsupport::ZipMembers members;
        for (int i = 0; i < FILES; ++i) {
            std::string bytes(FILE_BYTES, '\0');
            // The pattern repeats every 256 bytes and starts at a different value in each file, so
            // no two files are alike. Byte 0 of file 1 is 7, byte 2 is 2 * 31 + 7 = 69, and file
            // 199 starts at 1393 & 0xff = 113.
            for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>((b * 31 + i * 7) & 0xff);
            members.emplace_back("textures/file_" + std::to_string(i) + ".bin", std::move(bytes));
        }
        pack = testsupport::zipBytes(members);
    }
    // RuntimeInfo is shared by the whole process, so the version text set in the constructor must
    // not outlive the fixture. It goes back to the Android constant, not to a remembered value.
    ~PackStore() {
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
    }

    // Makes a new item over the same pack bytes on each call, and returns it only once it reports
    // completion. The order matters: the item gets its task, then its injections, and only then
    // does the task fire.
    std::shared_ptr<AssetsZipResourceItem> downloaded() {
        const auto env = in.getInstance<Environment>();
        const AssetUrl address(env->proxy(), TaskType::WEB.dataRoot(*env), "packs/bench.zip");
        const auto task = std::make_shared<DoneTask>(address, pack);
        auto item = std::make_shared<AssetsZipResourceItem>(address, task);
        in.injectInto(item);
        task->finish();
        // The item opens its reader at once and completes on the next turn.
        while (!item->completed()) loop->turn();
        return item;
    }
};

void BM_StoreA4MBPackOf200Files(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Error);
    PackStore store;
    for (auto _ : state) {
        // Preparing the item and the storage stays off the clock, so the timing covers only
        // store() and the loop turns up to its completion trigger. The pack itself is built once,
        // before the loop.
        state.PauseTiming();
        const auto item = store.downloaded();
        auto storage = std::make_shared<ZipLocalStorage>();
        storage->inject(store.in);
        state.ResumeTiming();
        storage->store({{"packs/bench.zip", item}});
        while (!storage->completionTrigger()->triggerValue()) store.loop->turn();
        if (storage->failed()) state.SkipWithError(storage->failure().c_str());
    }
    // Looks for the last of the 200 files, in a folder named after the pack without its .zip. The
    // 199 is written out, so it has to follow any change to FILES.
    if (!fs::exists(store.dir / "storage/packs/bench/textures/file_199.bin"))
        state.SkipWithError("nothing was stored");
}
BENCHMARK(BM_StoreA4MBPackOf200Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
