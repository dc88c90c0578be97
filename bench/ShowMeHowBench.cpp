// Show-me-how's two searches on the harbour's map. A located "location" request: the
// guide seeds the location's pin, asks the views (none answer here) and points the map at
// the pin; target under 1 ms. A "puzzle_piece" request over a case of 20 open locations,
// each with a drop list of six items and every fourth carrying the anomaly whose drops hold
// the piece: the search walks every room's drops and the anomalies, draws one room and
// scrolls to it; target under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "game/command/showmehow/ShowMeHowFixture.h"
#include "game/model/room/AnomalyStack.h"
#include "platform/core/Log.h"

namespace {

constexpr int LOCATIONS = 20;

// The harbour with LOCATIONS rooms, each at a location of its own; two of them are a
// laboratory and a trade place, which never count.
std::string harbour() {
    std::string rooms;
    std::string locations;
    for (int i = 0; i < LOCATIONS; ++i) {
        const std::string room = "room_" + std::to_string(i);
        const std::string location = i == 0 ? "lab_" + room : i == 1 ? "craft_" + room : room;
        rooms += (i ? ", " : "") + std::string(R"({"name": ")") + room +
                 R"(", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
                   "dropItem": [{"name": "rope", "chance": 30}, {"name": "soft", "chance": 5},
                                {"name": "hard", "chance": 5}, {"name": "jigsaw", "chance": 1},
                                {"name": "rope", "chance": 10}, {"name": "soft", "chance": 10}]}]})";
        locations += (i ? ", " : "") + std::string(R"({"name": ")") + location + R"(", "roomProfile": [")" +
                     room + R"("]})";
    }
    return R"({"data": {"room": [)" + rooms + "], \"gameLocation\": [" + locations +
           R"(], "quest": [{"name": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "room_2"}]}]}})";
}

struct World : showmehowtest::ShowMeHowFixture {
    void TestBody() override {}
};

void BM_ResolveLocation(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.open({"pier"});
    const auto task = World::task(
        R"({"name": "t1", "type": "room", "roomID": "pier", "stepShowMeHow": {"type": "location"}})");
    const auto pier = world.location("pier");
    world.request(task, pier);
    if (world.seen != showmehowtest::Strings{"request pier", "scroll pier", "obtained pier"}) {
        state.SkipWithError("the located request did not reach the pier's pin");
        return;
    }
    for (auto _ : state) {
        world.request(task, pier);
        world.seen.clear();
        world.requests.clear();
    }
    world.TearDown();
}
BENCHMARK(BM_ResolveLocation)->Unit(benchmark::kMicrosecond);

void BM_DropSearch(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.harbour = harbour();
    world.SetUp();
    std::vector<std::string> names;
    for (const auto& location : world.current()->locations()) names.push_back(location->locationName());
    world.open(names);
    for (int i = 3; i < LOCATIONS; i += 4)
        world.current()->getRoom("room_" + std::to_string(i))->setGameAnomaly(&game::AnomalyStack::FLIP);
    const auto task = World::task(
        R"({"name": "t4", "type": "puzzlePiece", "puzzleID": "jigsaw_2", "stepShowMeHow": {"type": "puzzle_piece"}})");
    world.request(task);
    if (world.seen.empty() || world.seen.front().rfind("scroll room_", 0) != 0) {
        state.SkipWithError("the piece search found no room");
        return;
    }
    for (auto _ : state) {
        world.request(task);
        world.seen.clear();
        world.requests.clear();
    }
    world.TearDown();
}
BENCHMARK(BM_DropSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
