// One frame of the daily quests' countdown: the timer announces the time left and a
// countdown text bound to it is drawn again only when the shown second changes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/model/binding/DatePropertyConverter.h"
#include "game/model/sideQuests/DailyQuestTimerImp.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/mvc/Injector.h"

namespace {

void BM_DailyTimerFrameWithCountdownText(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    auto clock = std::make_shared<platform::core::VirtualClock>();
    // A fixed start on a whole second makes every run see the same sequence of times.
    clock->setNow(1'800'000'000'000);
    platform::mvc::Injector in;
    in.map<platform::core::Clock>().toValue(std::static_pointer_cast<platform::core::Clock>(clock));
    in.map<game::NtfDailyQuestTimerCompleted>().asSingleton();
    const auto timer = std::make_shared<game::DailyQuestTimerImp>();
    in.injectInto(timer);
    timer->start();

    const game::DatePropertyConverter converter;
    std::string text;
    // No time left of zero or more rounds down to -1, so the first announcement draws the text
    // whatever its value.
    double shownSecond = -1;
    int redraws = 0;
    auto bound = timer->propertyChangedSignal().add(
        [&](game::INotifyPropertyChanged*, const std::string& name, const platform::core::Value& value) {
            if (name != game::DailyQuestTimer::REMAINING_TIME) return;
            // Milliseconds become whole seconds: 5,999 and 5,000 both give 5 and share one
            // drawing, while 4,999 gives 4 and draws again.
            const double second = std::floor(value.toNumber() / 1000);
            if (second == shownSecond) return;
            shownSecond = second;
            text = converter.text(value.toNumber());
            ++redraws;
        });
    for (auto _ : state) {
        // The clock moves before the timer reads it. At 16 ms a frame a second lasts 62.5 frames,
        // so most iterations stop at the comparison above and only about one in 62 converts the
        // text.
        clock->advance(16);
        timer->advanceTime();
        benchmark::DoNotOptimize(text.data());
    }
    // This is the total for the run, not a rate, so it grows with the iteration count.
    state.counters["redraws"] = redraws;
    timer->stop();
}
BENCHMARK(BM_DailyTimerFrameWithCountdownText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
