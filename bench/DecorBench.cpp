// The apartment's decor: the controller making the demo's four pieces at start-up with
// one upgrade that ended while the game was closed, a second's tick of an upgrading
// piece, and one notification scheduled with its store flush.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/profile/EnergyFixture.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"

namespace {

// The demo's pieces and comfort levels.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20, "playerRoomOpenValue": "1.2"},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}, {"name": "3", "experience": 150}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true}
  ],
  "decorItem": [
    {"name": "sofa", "upgrades": {"upgradelevel": [
      {"name": "0", "unlockLevel": 1, "price": 0, "comfortCount": 0, "image": "decor/sofa_0.png", "isDummy": true},
      {"name": "1", "unlockLevel": 2, "price": 300, "comfortCount": 5, "image": "decor/sofa_1.png", "upgradeTime": 5},
      {"name": "2", "unlockLevel": 4, "price": 900, "comfortCount": 12, "image": "decor/sofa_2.png", "upgradeTime": 30}]}},
    {"name": "lamp", "upgrades": {"upgradelevel": [
      {"name": "1", "unlockLevel": 1, "price": 150, "comfortCount": 3, "image": "decor/lamp_1.png", "upgradeTime": 2},
      {"name": "2", "unlockLevel": 3, "price": 450, "comfortCount": 7, "image": "decor/lamp_2.png", "upgradeTime": 20},
      {"name": "3", "unlockLevel": 5, "price": 1200, "comfortCount": 15, "image": "decor/lamp_3.png", "upgradeTime": 90}]}},
    {"name": "bookshelf", "upgrades": {"upgradelevel": [
      {"name": "0", "unlockLevel": 2, "price": 0, "comfortCount": 0, "image": "decor/bookshelf_0.png"},
      {"name": "1", "unlockLevel": 3, "price": 600, "comfortCount": 8, "image": "decor/bookshelf_1.png", "upgradeTime": 15}]}},
    {"name": "coffee_table", "upgrades": {"upgradelevel": [
      {"name": "1", "unlockLevel": 2, "price": 200, "comfortCount": 4, "image": "decor/coffee_table_1.png"},
      {"name": "2", "unlockLevel": 6, "price": 1500, "comfortCount": 14, "image": "decor/coffee_table_2.png", "upgradeTime": 120}]}}
  ],
  "comfortLevel": [{"name": "1", "comfortCount": 10}, {"name": "2", "comfortCount": 25},
                   {"name": "3", "comfortCount": 40}, {"name": "4", "comfortCount": 49}]
}})";

// The player state with the decor controller as the player room maps it and the local
// notifications on the desktop stand-in.
struct World : profiletest::EnergyFixture {
    // The journal must stay declared above the SDK, which is constructed from it: members are
    // initialised in declaration order and destroyed in reverse.
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk =
        std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);

    void TestBody() override {}
    void SetUp() override {
        // The time, twelve hours on, and the project are both set before the base set-up runs, so
        // whatever it reads from them is already in its final state.
        clock.setNow(clock.nowMs() + 12 * 3600000LL);
        project = PROJECT;
        EnergyFixture::SetUp();
        in.map<game::NtfDecorIndicatorChanged>().asSingleton();
        in.map<game::NtfDecorNewUpgradeAvailable>().asSingleton();
        in.map<game::NtfDecorUpgradeStarted>().asSingleton();
        in.map<game::NtfDecorUpgradeComplete>().asSingleton();
        in.map<game::NtfDecorUpgradeDismissed>().asSingleton();
        in.map<game::NtfDecorSelected>().asSingleton();
        in.map<game::ActorInjector>().asSingleton();
        in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
        in.map<game::LocalNotifiController>().toSingleton<game::LocalNotifiControllerImp>();
        in.map<game::DecorController>().asSingleton();
        // The profile is stored before start(). Its 100,000 soft currency is far above the dearest
        // upgrade in the data, 1,500, so money does not hold back an upgrade.
        storeProfile({{"level", 3}, {"soft_currency", 100000}, {"hard_currency", 20}});
        start();
    }
    // The mapping is a singleton, so repeated calls reach the same controller until it is
    // unmapped. The first call after a new mapping is the one that makes it, and
    // BM_DecorRegisterAll times exactly that call.
    game::DecorController& controller() { return *in.getInstance<game::DecorController>(); }
    // The lamp's upgrade to level 2 started an hour ago: it ended while the game was closed.
    void overdueLamp() {
        // The row replaces whatever the lamp had stored. Level 1 with a start time set means the
        // step to level 2 is pending, and the start is a wall time in milliseconds, 3,600,000
        // before now.
        platform::core::Value row = platform::core::Value::object();
        row.set("level", 1);
        row.set("chosen", 1);
        row.set("upgrade_start_time", static_cast<double>(clock.nowMs()) - 3600000.0);
        row.set("ad_watch_time", 0);
        store()->get("decor").set("lamp", row);
    }
};

void BM_DecorRegisterAll(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    // The first controller is made outside the timing, so each iteration begins with a live one to
    // take down.
    world.controller();
    for (auto _ : state) {
        state.PauseTiming();
        // The order matters: the old controller is removed while the mapping can still reach it,
        // then the mapping is renewed, and the lamp's row is written last, so that the old
        // controller cannot change it and the new one finds the upgrade overdue.
        world.controller().remove();
        world.in.unmap<game::DecorController>();
        world.in.map<game::DecorController>().asSingleton();
        world.overdueLamp();
        state.ResumeTiming();
        // This call builds the new controller with its pieces, so the cost of start-up falls here;
        // the size only keeps the result in use.
        benchmark::DoNotOptimize(world.controller().decors().size());
    }
    state.counters["pieces"] = static_cast<double>(world.controller().decors().size());
    world.controller().remove();
    world.TearDown();
}
BENCHMARK(BM_DecorRegisterAll)->Unit(benchmark::kMicrosecond);

void BM_DecorTick(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    std::shared_ptr<game::Decor> coffee;
    for (const auto& piece : world.controller().decors())
        if (piece->asset()->id() == "coffee_table") coffee = piece;
    // The table's level 1 has no upgradeTime in the data, while level 2 has 120. Starting from
    // level 1 therefore gives an upgrade that takes time and leaves a timer running.
    coffee->record()->setLevel(1);
    coffee->startUpgrade();
    int redrawn = 0;
    platform::mvc::ScopedConnection redraw = coffee->timerChangedSignal().add([&redrawn] { ++redrawn; });
    // The loop's timers follow the monotonic time; the wall time is put back after each
    // second, so that the upgrade never runs out.
    const int64_t started = world.clock.nowMs();
    for (auto _ : state) {
        world.clock.advance(1000);
        // The wall time goes back before the loop turns, so the timer that the second made due
        // runs with the clock at the start value again. After 100 iterations the monotonic time is
        // 100 seconds on and the wall time has not moved.
        world.clock.setNow(started);
        world.loop->turn();
    }
    // The counter is divided by the iterations, so 1 means one redraw for each simulated second.
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
    // The connection goes first, so nothing that the controller announces while it is removed
    // reaches the handler.
    redraw.reset();
    world.controller().remove();
    world.TearDown();
}
BENCHMARK(BM_DecorTick)->Unit(benchmark::kMicrosecond);

void BM_NotifiSchedule(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    auto& notifications = *world.in.getInstance<game::LocalNotifiController>();
    // The clock stands still in this benchmark, so a first time over an hour ahead keeps each
    // notification in the future.
    double at = static_cast<double>(world.clock.nowMs()) + 3600000.0;
    for (auto _ : state) {
        // Each notification is set a minute after the one before, the first at 61 minutes from
        // now, so no two share a time although they share a type.
        at += 60000;
        notifications.addNotifi({game::LocalNotificationsTypes::DECOR_UPGRADE_COMPLETE.name, at});
    }
    world.TearDown();
}
BENCHMARK(BM_NotifiSchedule)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
