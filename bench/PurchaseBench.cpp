// Crediting one purchase record: its case with the currency and the metrics flag, the
// charged mark, and the info window queued. Reading the social networks' answers into
// profiles: a Graph answer with 1000 friends, and VK's two friend lists of 250.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/command/store/AddInAppItem.h"
#include "game/model/data/Statistics.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/implementation/fb/FBMobileAdapter.h"
#include "game/model/social/implementation/vk/VKMobileAdapter.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/core/Log.h"

namespace {

// Times two kinds of work: crediting a purchase in a full game world, and reading social answers
// from JSON text. The crediting run builds its world on the profile test fixture, whose test body
// is left empty as no test runner calls it, and feeds one command a fresh record each pass. The
// parsing runs need no world: they build their text before the loop and check the number of
// friends read, so a short read is reported as an error.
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
    // The injector builds the command, so the mappings above come first. One command object then
    // serves the whole run.
    const auto credit = world.in.instantiate<game::AddInAppItem>();
    int payment = 0;
    for (auto _ : state) {
        platform::core::Value record = platform::core::Value::object();
        // A new id each pass (pay-1, pay-2 and so on), so no pass repeats a payment this world has
        // already seen.
        record.set("payment_id", "pay-" + std::to_string(++payment));
        record.set("item_id", "hard");
        record.set("amount", 30);
        credit->execute(record);
        // Left out of the time: tasks and windows from this credit are dropped here, or they would
        // pile up from pass to pass.
        state.PauseTiming();
        game::Statistics::clearAllTasks();
        world.windows->closeAllWindows();
        state.ResumeTiming();
    }
    world.TearDown();
}
BENCHMARK(BM_CreditRecord)->Unit(benchmark::kMicrosecond);

// One person of an answer, as the networks list them.
std::string person(const std::string& id, const std::string& photoKey, const std::string& photo) {
    // The object is left open for the caller to add fields and close. The id goes in as a bare
    // number, and photoKey must bring its own opening quote, as the closing one is added here.
    return R"({"id": )" + id + R"(, "first_name": "Friend", "last_name": "Number )" + id + R"(", )" +
           photoKey + R"(": "https://photos.test/)" + photo + R"(.jpg")";
}

std::string graphAnswer(int friends) {
    std::string text = R"({"id": "100", "name": "Vera Lind", "first_name": "Vera", "last_name": "Lind",
        "picture": {"data": {"url": "https://photos.test/100.jpg"}}, "friends": {"data": [)";
    for (int i = 0; i < friends; ++i) {
        const std::string id = std::to_string(1000 + i);
        // The comma goes before every entry but the first, which keeps the array valid JSON. Ids
        // are quoted strings here, from "1000" up to "1999" for 1000 friends.
        text +=
            (i ? "," : "") + std::string(R"({"id": ")") + id +
            R"(", "first_name": "Friend", "last_name": "Number )" + id + R"(", "link": "https://fb.test/)" +
            id +
            R"(", "picture": {"data": {"height": 100, "is_silhouette": false, "url": "https://photos.test/)" +
            id + R"(.jpg", "width": 100}}})";
    }
    return text + "]}}";
}

std::string vkList(int first, int count) {
    std::string text = R"({"count": )" + std::to_string(count) + R"(, "items": [)";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(first + i);
        text +=
            (i ? "," : "") + person(id, R"("photo_200)", id) + R"(, "screen_name": "friend)" + id + R"("})";
    }
    return text + "]}";
}

void BM_GraphParse1000(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    const std::string answer = graphAnswer(1000);
    for (auto _ : state) {
        // The text is parsed anew inside the loop, so the time covers both the JSON reading and
        // the building of profiles.
        const auto profiles = game::FBMobileAdapter::profilesOf(platform::core::Value::fromJson(answer));
        if (profiles.friends.size() != 1000) state.SkipWithError("not every friend was read");
        benchmark::DoNotOptimize(profiles.player);
    }
}
BENCHMARK(BM_GraphParse1000)->Unit(benchmark::kMicrosecond);

void BM_VkParse500(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    // The id ranges, 2000 to 2249 and 3000 to 3249, do not overlap, so the joined list holds 500
    // different people.
    const std::string playing = vkList(2000, 250);
    const std::string toInvite = vkList(3000, 250);
    for (auto _ : state) {
        auto friends = game::VKMobileAdapter::friendsOf(platform::core::Value::fromJson(playing), false);
        const auto invitable =
            game::VKMobileAdapter::friendsOf(platform::core::Value::fromJson(toInvite), true);
        friends.insert(friends.end(), invitable.begin(), invitable.end());
        if (friends.size() != 500) state.SkipWithError("not every friend was read");
        benchmark::DoNotOptimize(friends.data());
    }
}
BENCHMARK(BM_VkParse500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
