// The laboratory's video panel headless at 1334 x 750, in the harbour laboratory with two
// running researches and a loaded video: one refresh of the panel, as its timer runs it
// every second (target under 5 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/view/laboratory/CraftAdMediator.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/LaboratoryFixture.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "platform/core/Log.h"
#include "platform/mvc/Injector.h"

namespace {

// Where the panel's mediator leaves itself for the benchmark.
struct MediatorSlot {
    game::CraftAdMediator* mediator = nullptr;
};

struct ReachableCraftAdMediator : game::CraftAdMediator {
    void inject(platform::mvc::Injector& in) {
        game::CraftAdMediator::inject(in);
        in.getInstance<MediatorSlot>()->mediator = this;
    }
};

struct Laboratory : labtest::LaboratoryFixture {
    std::shared_ptr<MediatorSlot> slot = std::make_shared<MediatorSlot>();
    void TestBody() override {}
    bool open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        mapAdPanel = false;
        SetUp();
        if (HasFatalFailure()) return false;
        in.map<MediatorSlot>().toValue(slot);
        mediators->map<game::CraftAdView>().toMediator<ReachableCraftAdMediator>();
        offerWallSdk.connect("key", false);
        research("bp_tide_chart");
        research("bp_tide_chart", 60'000);
        const auto shown = openLaboratory();
        play(1.5);
        return shown && shown->adPanel && shown->adPanel->visible() && slot->mediator;
    }
};

void BM_CraftAdRefresh(benchmark::State& state) {
    Laboratory world;
    if (!world.open()) {
        state.SkipWithError("the laboratory did not show its video panel");
        return;
    }
    game::CraftAdMediator& mediator = *world.slot->mediator;
    for (auto _ : state) {
        mediator.refresh();
        benchmark::DoNotOptimize(world.laboratory()->adPanel->visible());
    }
    world.TearDown();
}
BENCHMARK(BM_CraftAdRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
