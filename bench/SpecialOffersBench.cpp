// The special offers' costs, headless at 1334 × 750:
// - one timer tick of the manager over nine configured offers, three of them running and
//   two waiting for a place;
// - a running frame of the offer window: the castle's turn, the effect's animation and the
//   countdown, with the frame drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenReference.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowFixture.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/EventLoop.h"

namespace {

using platform::render::HeadlessSurface;
using platform::render::RenderHost;

// The fixture's offerRecords gets seven more records before set-up, and each one opens with a
// comma, so it must already hold at least one. The tick benchmark counts nine offers in all, so
// the fixture has to supply the other two.
struct World : offerwindowtest::SpecialOfferWindowFixture {
    void TestBody() override {}
    void start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        // Five open on the first credit, four wait for quests that do not complete.
        for (int n = 1; n <= 3; ++n)
            offerRecords += R"(, {"name": "paid_)" + std::to_string(n) +
                            R"(", "itemID": "offer_chest", "sku": "sku.p)" + std::to_string(n) +
                            R"(", "duration": 24, "priority": )" + std::to_string(n) +
                            R"(, "onEvent": {"type": "payment"}})";
        for (int n = 1; n <= 4; ++n)
            offerRecords += R"(, {"name": "quest_)" + std::to_string(n) +
                            R"(", "itemID": "offer_chest", "sku": "sku.q", "duration": 24, "showAfterTime": 1,
                             "onEvent": {"type": "quest_complete", "value": "9.)" +
                            std::to_string(n) + R"("}})";
        // The records must be complete by now, because they are appended as text for the set-up to
        // use.
        SetUp();
    }
};

void BM_SpecialOffersTick(benchmark::State& state) {
    World world;
    world.start();
    auto& in = world.in;
    // These notifications are mapped only where the fixture has not done so already, and before
    // getInstance builds the manager.
    if (!in.hasMapping<game::NtfQuestCompleted>()) in.map<game::NtfQuestCompleted>().asSingleton();
    if (!in.hasMapping<game::NtfPlayRoomSkillLevelUp>())
        in.map<game::NtfPlayRoomSkillLevelUp>().asSingleton();
    if (!in.hasMapping<game::NtfApplicationScreenChanged>())
        in.map<game::NtfApplicationScreenChanged>().asSingleton();
    in.map<game::SpecialOffers>().asSingleton();
    const auto offers = in.getInstance<game::SpecialOffers>();
    offers->register_();
    // One credit is the payment event that the paid offers wait for. Five offers open on it but
    // only three run at once, which leaves two waiting; the four quest offers stay closed.
    in.getInstance<game::NtfAddInAppItem>()->dispatch(
        platform::core::Value::fromJson(R"({"payment_id": "p1", "item_id": "hard", "amount": 1})"));
    // A tick over any other mix would cost something else, so a wrong set-up is reported instead
    // of timed.
    if (offers->offers().size() != 9 || offers->getActiveOffers().size() != 3 ||
        offers->waitingOffers().size() != 2) {
        state.SkipWithError("not nine offers with three running and two waiting");
    } else {
        for (auto _ : state) offers->tick();
    }
    // This stands after both branches, so the manager is also taken down when the run was skipped.
    offers->destroy();
    world.TearDown();
}
BENCHMARK(BM_SpecialOffersTick)->Unit(benchmark::kMicrosecond);

void BM_SpecialOfferWindowFrame(benchmark::State& state) {
    World world;
    world.start();
    const auto window = world.open(world.running("harbour"));
    // A window without its root clip would draw next to nothing and give a flattering time, so
    // both are required.
    if (!window || !window->rootClip()) {
        state.SkipWithError("the offer window did not open");
        world.TearDown();
        return;
    }
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    auto& stage = world.display.stage();
    // Two untimed frames keep the one-time work of a first drawing out of the samples.
    for (int i = 0; i < 2; ++i) {
        stage.renderFrame(surface.painter());
        surface.present();
    }
    ScreenReference reference(surface);
    for (auto _ : state)
        reference.time(state, [&] {
            // The display advances by 1/60 s and the clock by a whole 17 ms, so after 60 frames
            // the clock has moved 1020 ms against 1000 ms of animation. The loop turns after both,
            // so whatever has come due by the new time is handled before the frame is drawn.
            world.advance(1.0 / 60);
            world.clock.advance(17);
            world.loop->turn();
            stage.renderFrame(surface.painter());
            surface.present();
        });
    state.counters["draw calls"] = reference.frameDrawCalls();
    reference.report(state);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_SpecialOfferWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
