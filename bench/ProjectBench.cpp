// Loading the project files into the configuration model: the demo game's project as
// it stands in content/project, and a synthetic project ten times larger made from it.
// The load's clock holds reading the files and building the records; the model's
// teardown is timed apart. The parse benchmarks time the JSON parse into values alone
// over the same files, and the raw parse benchmarks simdjson's own parse of the same
// bytes, the reference the load is measured against: each load row also gives its share
// of that raw speed, timed in the same run ("of_raw_parse").
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Median.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "support/ProjectFolder.h"

namespace fs = std::filesystem;
using platform::core::Value;

namespace {

const fs::path DEMO = fs::path(KESTROVA_CONTENT_DIR) / "project";
constexpr int SCALE = 10;

// The whole game as the game builds it: the common records, then each case's,
// merged into the common lists. The game keeps them until it closes.
struct Project {
    std::unique_ptr<const game::CommonProjectAssets> common;
    std::vector<std::unique_ptr<const game::CaseProjectAssets>> cases;
};

Project buildProject(testsupport::ProjectFolder& folder) {
    Project project;
    const Value payload = folder.load(game::ProjectFile::COMMON_FILE);
    project.common = std::make_unique<const game::CommonProjectAssets>(folder.scope("common"), payload);
    const game::CommonProjectAssets& common = *project.common;
    for (const auto& record : common.caseAssetList()->list()) {
        const auto caseAsset = std::dynamic_pointer_cast<game::CaseAsset>(record);
        const std::string file = game::CaseProjectAssets::fileOf(*caseAsset);
        project.cases.push_back(std::make_unique<const game::CaseProjectAssets>(
            folder.scope(*caseAsset->id()), *caseAsset, folder.load(file), file));
        common.mergeCase(*project.cases.back());
    }
    benchmark::DoNotOptimize(common.inventoryAsset());
    return project;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> jsonFiles(const fs::path& root) {
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".json") texts.push_back(read(entry.path()));
    return texts;
}

// Each list's entries SCALE times over, renamed so that names stay unique; the four
// power-ups, named by their kind, are kept once.
Value scaled(const Value& payload) {
    Value out = Value::object();
    for (const auto& [key, value] : payload.asObject()) {
        if (!value.isList() || key == "case") {
            out.set(key, value);
            continue;
        }
        Value::List entries;
        for (int copy = 0; copy < SCALE; ++copy)
            for (const Value& entry : value.asList()) {
                if (copy == 0) entries.push_back(entry);
                if (copy == 0 || !entry.isObject() || entry.get("type").toText() == "powerUP") continue;
                Value renamed = Value::object();
                for (const auto& [member, memberValue] : entry.asObject()) renamed.set(member, memberValue);
                const char* idKey = entry.asObject().has("name") ? "name" : "id";
                renamed.set(idKey, Value(entry.get(idKey).toText() + "_" + std::to_string(copy)));
                entries.push_back(renamed);
            }
        out.set(key, Value::list(std::move(entries)));
    }
    return out;
}

// A project folder ten times the demo's: each file merged with its includes, then
// scaled, written without includes.
class SyntheticProject {
public:
    SyntheticProject()
        : _root(fs::temp_directory_path() / ("kestrova-bench-project-" + std::to_string(getpid()))) {
        testsupport::ProjectFolder demo(DEMO);
        write("common/_project.json", demo.load(game::ProjectFile::COMMON_FILE));
        write("harbour/_project.json", demo.load("harbour/_project.json"));
        write("observatory/_project.json", demo.load("observatory/_project.json"));
    }
    ~SyntheticProject() { fs::remove_all(_root); }
    const fs::path& root() const { return _root; }

private:
    void write(const std::string& file, const Value& payload) {
        Value envelope = Value::object();
        envelope.set("data", scaled(payload));
        fs::create_directories((_root / file).parent_path());
        std::ofstream(_root / file, std::ios::binary) << envelope.toJson();
    }
    fs::path _root;
};

int64_t sizeOf(const std::vector<std::string>& texts) {
    int64_t bytes = 0;
    for (const auto& text : texts) bytes += static_cast<int64_t>(text.size());
    return bytes;
}

// simdjson's parse of every file, the parser kept from one round to the next.
void rawParse(simdjson::dom::parser& parser, const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) throw std::runtime_error("bad project JSON");
        benchmark::DoNotOptimize(root);
    }
}

// Each load is followed, outside its clock, by the model's teardown (timed on its own,
// "teardown_ms": the game keeps its model until it closes), a round of the raw parse
// that brings its buffers in and a timed round, so that a machine that slows down or
// speeds up during the run does so for both; the share is the ratio of their medians.
void loadBench(benchmark::State& state, const fs::path& root) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    platform::core::Log::setLevel(platform::core::LogLevel::Error);
    testsupport::ProjectFolder folder(root);
    const auto texts = jsonFiles(root);
    const int64_t bytes = sizeOf(texts);
    simdjson::dom::parser parser;
    std::vector<double> loads;
    std::vector<double> teardowns;
    std::vector<double> raws;
    for (auto _ : state) {
        auto start = Clock::now();
        Project project = buildProject(folder);
        loads.push_back(since(start));
        state.PauseTiming();
        start = Clock::now();
        project = Project();
        teardowns.push_back(since(start));
        rawParse(parser, texts);
        start = Clock::now();
        rawParse(parser, texts);
        raws.push_back(since(start));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["of_raw_parse"] = median(raws) / median(loads);
    state.counters["teardown_ms"] = median(teardowns) * 1e3;
}

void rawParseBench(benchmark::State& state, const fs::path& root) {
    const auto texts = jsonFiles(root);
    simdjson::dom::parser parser;
    for (auto _ : state) rawParse(parser, texts);
    state.SetBytesProcessed(state.iterations() * sizeOf(texts));
}

void parseBench(benchmark::State& state, const fs::path& root) {
    const auto texts = jsonFiles(root);
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(Value::fromJson(text));
    state.SetBytesProcessed(state.iterations() * sizeOf(texts));
}

void BM_DemoProjectLoad(benchmark::State& state) {
    loadBench(state, DEMO);
}
void BM_DemoProjectParseOnly(benchmark::State& state) {
    parseBench(state, DEMO);
}
void BM_DemoProjectRawParse(benchmark::State& state) {
    rawParseBench(state, DEMO);
}
void BM_SyntheticProjectLoad(benchmark::State& state) {
    const SyntheticProject project;
    loadBench(state, project.root());
}
void BM_SyntheticProjectParseOnly(benchmark::State& state) {
    const SyntheticProject project;
    parseBench(state, project.root());
}
void BM_SyntheticProjectRawParse(benchmark::State& state) {
    const SyntheticProject project;
    rawParseBench(state, project.root());
}

}  // namespace

BENCHMARK(BM_DemoProjectLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoProjectParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoProjectRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyntheticProjectLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyntheticProjectParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyntheticProjectRawParse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
