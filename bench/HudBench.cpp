// The right panel's frame cost: twenty buff icons counting down together. Each frame
// reads every buff's remaining time and sets a countdown text only where the shown second
// has changed; the counter says how many texts a frame set on average (at 60 frames a
// second and twenty countdowns, about a third of one).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/buffs/BuffAsset.h"
#include "game/model/buffs/Buff.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr int ICONS = 20;

struct Strip {
    platform::core::VirtualClock clock;
    std::vector<std::shared_ptr<game::BuffIconView>> icons;

    Strip() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        const auto scope = std::make_shared<game::AssetEnvironment>("common", nullptr);
        for (int i = 0; i < ICONS; ++i) {
            // No picture: the icon is built with its countdown and nothing is read.
            const auto asset = std::make_shared<game::BuffAsset>(
                scope, platform::core::Value::fromJson(R"({"name": "buff_)" + std::to_string(i) +
                                                       R"(", "duration": 100, "icon": ""})"));
            // Started at different moments, so their seconds turn on different frames.
            auto buff = std::make_shared<game::Buff>(asset, double(clock.nowMs()) - 37.0 * i, clock);
            auto icon = std::make_shared<game::BuffIconView>(buff, game::BuffIconView::WIDTH);
            icon->postConstruct();
            icons.push_back(icon);
        }
        platform::core::Log::setLevel(platform::core::LogLevel::Info);
    }
    ~Strip() {
        for (const auto& icon : icons) icon->dispose();
    }
    // One frame: every icon's countdown; answers the texts set.
    int frame() {
        clock.advance(FRAME_MS);
        int set = 0;
        for (const auto& icon : icons) set += icon->tick();
        return set;
    }
};

void BM_HudFrameWithTwentyBuffCountdowns(benchmark::State& state) {
    Strip strip;
    // The first frame shows every countdown once.
    strip.frame();
    int64_t sets = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        sets += strip.frame();
        ++frames;
    }
    state.counters["text_sets_per_frame"] = benchmark::Counter(double(sets) / double(frames));
    // Twenty seconds turn each second: a frame never sets more texts than seconds changed.
    const double expected = ICONS * FRAME_MS / 1000;
    if (frames > 600 && (double(sets) / double(frames) > expected * 1.05 || sets == 0))
        state.SkipWithError("a frame set texts whose second had not changed");
}
BENCHMARK(BM_HudFrameWithTwentyBuffCountdowns);

}  // namespace

BENCHMARK_MAIN();
