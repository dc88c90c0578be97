// The laboratory's research service: one tick of 50 running researches, each with a
// countdown text bound to its time left, and the start's restore of 200 stored research
// rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/profile/EnergyFixture.h"
#include "game/model/research/CraftItem.h"
#include "game/model/research/ResearchesImp.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"

namespace {

// Times the research service on a small project of its own, in a world whose clock the benchmarks
// move by hand. The tick run starts researches, binds a text to each and updates them all once per
// pass. The restore run puts rows into the store before the player's data is read, then replaces
// the service on each pass and times only the player coming in. The two blueprints differ in craft
// time but give the same item, and both runs alternate between them.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "lens", "image": "items/lens.png", "limit": 20},
    {"name": "bp_lens", "type": "blueprint", "image": "items/bp_lens.png", "requirementLocation": "harbour_lab",
     "craftTime": 36000, "resultItem": {"name": "lens"}},
    {"name": "bp_chart", "type": "blueprint", "image": "items/bp_chart.png", "requirementLocation": "harbour_lab",
     "craftTime": 3600, "resultItem": {"name": "lens"}}
  ]
}})";

// The player state with the research service as the game maps it; no local
// notifications, so that only the laboratory is timed.
struct World : profiletest::EnergyFixture {
    void TestBody() override {}
    // The project text is set before the base set-up runs, so that the world is built from it. The
    // service's notifications are mapped before the service itself.
    void SetUp() override {
        project = PROJECT;
        EnergyFixture::SetUp();
        in.map<game::NtfCraftStarted>().asSingleton();
        in.map<game::NtfCraftRemoved>().asSingleton();
        in.map<game::NtfResearchCompleted>().asSingleton();
        in.map<game::ActorInjector>().asSingleton();
        in.map<game::Researches>().toSingleton<game::ResearchesImp>();
    }
    // The player's data read from the store and the player in: what the store holds by
    // then is what the service restores.
    void begin() {
        start();
        ready();
    }
    // The cast is unchecked and relies on Researches being mapped to ResearchesImp, here and in
    // the restore run. Asking for the instance also creates the service if there is none yet.
    game::ResearchesImp& lab() {
        return static_cast<game::ResearchesImp&>(*in.getInstance<game::Researches>());
    }
    // Null when the item is of another kind than a craft blueprint.
    std::shared_ptr<game::CraftBlueprintItemAsset> blueprint(const std::string& id) {
        return std::dynamic_pointer_cast<game::CraftBlueprintItemAsset>(items()->getItemAsset(id));
    }
};

void BM_ResearchTickOf50WithCountdownTexts(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    world.begin();
    for (int i = 0; i < 50; ++i) {
        world.lab().startCraft(world.blueprint(i % 2 ? "bp_lens" : "bp_chart"));
        // A research's id is made from its name and start time, so the clock moves between starts:
        // passes 0 and 2 both start bp_chart and would otherwise share a start time.
        world.clock.advance(1);
    }
    const game::DatePropertyConverter converter;
    // Sized before the binding, as each listener writes to its own index and never grows the list.
    // The listeners hold references to the texts and the converter, so both must outlive the
    // connections.
    std::vector<std::string> texts(50);
    std::vector<platform::mvc::ScopedConnection> bound;
    const auto& running = world.lab().activeResearches();
    for (size_t i = 0; i < running.size(); ++i)
        bound.push_back(running[i]->propertyChangedSignal().add(
            [&texts, &converter, i](game::INotifyPropertyChanged*, const std::string& name,
                                    const platform::core::Value& value) {
                // Other properties signal through the same connection; only a change of the time
                // left is turned into text.
                if (name == game::TimeWallItem::CURRENT_TIME) texts[i] = converter.text(value.toNumber());
            }));
    for (auto _ : state) {
        // The clock moves once per pass, so all the researches are updated against the same
        // moment.
        world.clock.advance(1000);
        for (const auto& research : running) research->update();
        benchmark::DoNotOptimize(texts.data());
    }
    state.counters["researches"] = static_cast<double>(running.size());
    // The listeners are cut off before the tear-down, so that nothing the world signals while
    // closing reaches the texts.
    bound.clear();
    world.TearDown();
}
BENCHMARK(BM_ResearchTickOf50WithCountdownTexts)->Unit(benchmark::kMicrosecond);

void BM_ResearchRestoreOf200Rows(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    platform::core::Value table = platform::core::Value::object();
    for (int i = 0; i < 200; ++i) {
        // Each row starts 1000 ms before the one ahead of it: row 0 now, row 199 199 seconds ago.
        // Rows of one blueprint are thus 2000 ms apart and get different ids, and with them
        // different keys in the table.
        const int32_t start =
            game::TimeWallItem::toInt32(static_cast<double>(world.clock.nowMs()) - i * 1000.0);
        const std::string name = i % 2 ? "bp_lens" : "bp_chart";
        platform::core::Value row = platform::core::Value::object();
        row.set("item_name", name);
        row.set("start_time", start);
        row.set("update_time", start);
        row.set("completed", false);
        table.set("case:" + game::CraftItem::researchId(name, start), row);
    }
    // Must come before begin(), which reads the store.
    world.store()->set("research", table);
    world.begin();
    size_t restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The old service is removed while the mapping still leads to it. Mapping anew then makes
        // the injector forget that singleton, and lab() creates the next one here, so that its
        // construction stays out of the time.
        world.lab().remove();
        world.in.unmap<game::Researches>();
        world.in.map<game::Researches>().toSingleton<game::ResearchesImp>();
        world.lab();
        state.ResumeTiming();
        // The player comes in: the new service restores the stored rows.
        world.ready();
        restored = world.lab().activeResearches().size();
    }
    // Reads 200 when every stored row came back in the last pass; a lower number means that the
    // time covers less work than the name says.
    state.counters["restored"] = static_cast<double>(restored);
    world.TearDown();
}
BENCHMARK(BM_ResearchRestoreOf200Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
