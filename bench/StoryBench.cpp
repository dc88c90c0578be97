// The story's two hot paths over the real record store and change log:
// - a map build asks each of its 30 locations whether a story task points at it, while
//   16 quests of 10 tasks each run (160 tasks answer every request);
// - the player claims a quest whose completion starts the next one, with 30 locations
//   matched against both quest events.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/model/cases/StoryFixture.h"
#include "platform/core/Log.h"

namespace {

constexpr int LOCATIONS = 30;
constexpr int BRANCHES = 16;
constexpr int TASKS_EACH = 10;
// A case of 40 quests: each repetition claims 38 of them in turn.
constexpr int QUESTS = 40;
constexpr int CLAIMS = QUESTS - 2;

std::string locations() {
    std::string out;
    for (int l = 0; l < LOCATIONS; ++l) {
        // Triggers of both events that the quests never reach: every event compares them all.
        const char* status = l % 2 ? "completed" : "started";
        out += (l ? ", " : "") + std::string(R"({"name": "loc_)") + std::to_string(l) +
               R"(", "onEvent": {"type": "quest", "status": ")" + status + R"(", "value": "9.)" +
               std::to_string(l) + R"("}})";
    }
    return out;
}

std::string task(int number, int location) {
    return R"({"name": "t)" + std::to_string(number) + R"(", "type": "room", "roomID": "loc_)" +
           std::to_string(location) + R"("})";
}

// 1.0, done, and the branches that it unlocks, each with TASKS_EACH tasks.
std::string branchingCase() {
    std::string quests = R"({"name": "1.0", "task": [)" + task(0, 0) + "]}";
    for (int q = 1; q <= BRANCHES; ++q) {
        std::string tasks;
        for (int t = 0; t < TASKS_EACH; ++t) tasks += (t ? ", " : "") + task(t, (q * TASKS_EACH + t) % 60);
        quests += R"(, {"name": "1.)" + std::to_string(q) + R"(", "unlockAfterId": "1.0", "task": [)" +
                  tasks + "]}";
    }
    return R"({"data": {"gameLocation": [)" + locations() + R"(], "quest": [)" + quests + "]}}";
}

// A chain of quests of one task each, each starting after the one before it.
std::string chainedCase() {
    std::string quests;
    for (int q = 1; q <= QUESTS; ++q)
        quests += (q > 1 ? ", " : "") + std::string(R"({"name": "1.)") + std::to_string(q) +
                  R"(", "task": [)" + task(1, q % LOCATIONS) + "]}";
    return R"({"data": {"gameLocation": [)" + locations() + R"(], "quest": [)" + quests + "]}}";
}

struct World : storytest::StoryFixture {
    void TestBody() override {}
    bool open(const std::string& harbour) {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        start();
        setQuestState("case_1", "1.0", "completed");
        deliver("case_1", harbour);
        deliver("case_2", storytest::OBSERVATORY);
        ready();
        return in.hasMapping<game::CaseProfile>();
    }
};

void BM_MapBuildActiveQuestReads(benchmark::State& state) {
    World world;
    if (!world.open(branchingCase()) || world.current()->tasks().size() != BRANCHES * TASKS_EACH) {
        state.SkipWithError("the branches do not run");
        return;
    }
    std::vector<std::shared_ptr<game::GameLocation>> shown;
    for (const auto& location : world.current()->locations())
        if (location->locationName().rfind("loc_", 0) == 0) shown.push_back(location);
    int64_t pointed = 0;
    for (auto _ : state)
        for (const auto& location : shown) pointed += location->activeQuest() ? 1 : 0;
    state.counters["locations"] = static_cast<double>(shown.size());
    state.counters["pointed_per_build"] =
        benchmark::Counter(static_cast<double>(pointed) / static_cast<double>(state.iterations()));
    world.TearDown();
}
BENCHMARK(BM_MapBuildActiveQuestReads)->Unit(benchmark::kMicrosecond);

void BM_CompletionStartingTheNextQuest(benchmark::State& state) {
    World world;
    if (!world.open(chainedCase())) {
        state.SkipWithError("the case did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const auto quest = world.current()->getQuest();
        for (const auto& each : quest->tasks()) each->completeTask();
        // The server takes the change log as it goes: the pending list stays short.
        game::Statistics::clearAllTasks();
        state.ResumeTiming();
        quest->completeQuest();
    }
    state.counters["running_after"] = static_cast<double>(world.current()->getActiveQuests().size());
    world.TearDown();
}
BENCHMARK(BM_CompletionStartingTheNextQuest)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(CLAIMS)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
