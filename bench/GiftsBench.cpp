// The gifts and the friends' help: a delivery of 200 gift records taken in, the expiry
// check over 50 waiting buffs, and the look-up of one room's buff among them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/model/gifts/GiftsController.h"
#include "game/model/social/SocialBuffs.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

namespace {

using platform::core::Value;

// The world that the gift benchmarks run in. The members are built in the order they stand here,
// and the registry takes the directory's path and the clock, so both must be declared before it.
// They are destroyed in reverse, so the registry goes before the two things it was built over.
struct Wiring {
    testsupport::TempDir dir;
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    platform::runtime::LocalStoreRegistry registry{dir.path(), *clock};
    std::shared_ptr<platform::mvc::Injector> in = std::make_shared<platform::mvc::Injector>();

    Wiring() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        platform::runtime::LocalStoreRegistry::install(&registry);
        in->map<platform::mvc::Injector>().toValue(in);
        in->map<platform::core::Clock>().toValue(std::static_pointer_cast<platform::core::Clock>(clock));
        in->map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(3));
    }
    // The destructor's body runs before the members are destroyed, so the installed pointer is
    // cleared while the registry it points to still exists.
    ~Wiring() { platform::runtime::LocalStoreRegistry::install(nullptr); }

    // 50 buffs of the last hours, one a room, and the store's list of taken gifts full.
    std::shared_ptr<game::SocialBuffs> buffs() {
        const auto store = registry.open("rur3");
        Value entries = Value::object();
        for (int i = 0; i < 50; ++i) {
            Value entry = Value::object();
            entry.set("target", "room_" + std::to_string(i));
            // Even rooms get "found" and odd ones "money", 25 of each. BM_BuffForTarget relies on
            // this: 48 is even, so its query for room_48 with "found" names a pair that is in the
            // store.
            entry.set("talent", i % 2 ? "money" : "found");
            entry.set("power", 15);
            // One minute older per entry: entry 0 is stamped now, entry 49 is 49 * 60000 =
            // 2,940,000 ms back.
            entry.set("timeStamp", Value::date(static_cast<double>(clock->nowMs() - i * 60000)));
            entry.set("sender", "fb-" + std::to_string(i));
            entries.set("entry " + std::to_string(i), entry);
        }
        // Stored before the model is made, so the entries are already there when register_ runs.
        store->set(game::SocialBuffs::STORE_KEY, entries);
        auto made = std::make_shared<game::SocialBuffs>();
        in->injectInto(made);
        made->register_();
        return made;
    }
};

void BM_AddGifts200(benchmark::State& state) {
    Wiring wiring;
    Value::List taken;
    // The list is filled to exactly CHARGED_KEPT ids. The "taken-" prefix keeps them apart from
    // the records' keys "0" to "199", so no record below has an id from this list.
    for (int i = 0; i < static_cast<int>(game::GiftsController::CHARGED_KEPT); ++i)
        taken.emplace_back("taken-" + std::to_string(i));
    wiring.registry.open("rur3")->set(game::GiftsController::STORE_CHARGED, Value::list(std::move(taken)));
    Value records = Value::list();
    for (int i = 0; i < 200; ++i) {
        Value gift = Value::object();
        gift.set("@pk", std::to_string(i));
        // Every third record, starting with 0, is a thank: 67 thanks and 133 gifts.
        gift.set("type", i % 3 ? "gift" : "thank");
        gift.set("item_id", "coffee");
        gift.set("amount", 1);
        gift.set("sender", "fb-" + std::to_string(i % 20));
        gift.set("charged", false);
        records.push(std::move(gift));
    }
    for (auto _ : state) {
        // Each pass gets its own controller, made and injected off the clock, so the timed call
        // doesn't add to the gifts that an earlier pass left in memory.
        state.PauseTiming();
        auto gifts = std::make_shared<game::GiftsController>();
        wiring.in->injectInto(gifts);
        state.ResumeTiming();
        gifts->addGifts(records);
        benchmark::DoNotOptimize(gifts->getGifts().size());
        // Taking the controller down is kept out of the figure as well.
        state.PauseTiming();
        gifts->remove();
        gifts.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddGifts200)->Unit(benchmark::kMillisecond);

void BM_BuffExpiry50(benchmark::State& state) {
    Wiring wiring;
    const auto buffs = wiring.buffs();
    for (auto _ : state) {
        // Nothing in the loop advances the virtual clock, so every pass checks the buffs against
        // the same moment.
        buffs->checkBuffsTime();
        benchmark::DoNotOptimize(buffs->buffs().size());
    }
}
BENCHMARK(BM_BuffExpiry50)->Unit(benchmark::kMicrosecond);

void BM_BuffForTarget(benchmark::State& state) {
    Wiring wiring;
    const auto buffs = wiring.buffs();
    for (auto _ : state) benchmark::DoNotOptimize(buffs->getBuffForTarget("room_48", "found"));
}
BENCHMARK(BM_BuffForTarget)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
