// The top panel's frame cost: its five counted values (level, experience, energy and the
// two currencies) running together, and an idle frame once they have landed, which must
// set no text at all.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "game/model/binding/BindingDeclarations.h"
#include "game/model/binding/IBindingTarget.h"
#include "game/model/binding/IPropertyObject.h"
#include "game/model/binding/UIBinding.h"
#include "platform/core/Value.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"

namespace {

using platform::core::Value;

// One model value, as the profile components announce theirs.
class Model : public game::IBindableObject {
public:
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool hasProperty(const std::string& name) const override { return name == "value"; }
    Value property(const std::string&) const override { return Value(_value); }
    void setProperty(const std::string&, const Value& value) override { set(value.asNumber()); }
    void set(double value) {
        _value = value;
        _changed.dispatch(this, "value", Value(value));
    }

private:
    double _value = 0;
    PropertyChangedSignal _changed;
};

// A panel text field that counts the texts it was given.
class CountedText : public game::IPropertyObject {
public:
    bool hasProperty(const std::string& name) const override { return name == "text"; }
    Value property(const std::string&) const override { return Value(_field.text()); }
    void setProperty(const std::string&, const Value& value) override {
        _field.setText(value.toText());
        ++sets;
    }
    int64_t sets = 0;

private:
    platform::display::TextField _field{120, 30};
};

struct NoHandlers : game::IBindingTarget {
    void declareBindings(game::BindingDeclarations&) const override {}
};

// The five counters of the panel bound to their models on one juggler.
struct Panel {
    platform::display::Juggler juggler;
    NoHandlers target;
    game::UIBinding binding{target, &juggler};
    std::array<std::shared_ptr<Model>, 5> models;
    std::array<std::shared_ptr<CountedText>, 5> texts;

    Panel() {
        for (size_t i = 0; i < models.size(); ++i) {
            models[i] = std::make_shared<Model>();
            texts[i] = std::make_shared<CountedText>();
            binding.bindAnimateValue(texts[i], "text", models[i], "value");
        }
    }
    // New goals far from the shown values: every counter runs for about 1.5 s.
    void startCounting(int round) {
        for (size_t i = 0; i < models.size(); ++i) models[i]->set(round % 2 ? 0 : 100000 + 1000 * double(i));
    }
    int64_t sets() const {
        int64_t total = 0;
        for (const auto& text : texts) total += text->sets;
        return total;
    }
};

constexpr double FRAME = 1.0 / 60;

void BM_TopBarFrameWithFiveCounters(benchmark::State& state) {
    Panel panel;
    int round = 0;
    int frame = 0;
    panel.startCounting(round);
    for (auto _ : state) {
        // A count lands after 90 frames: new goals keep all five running.
        if (++frame == 80) {
            state.PauseTiming();
            panel.startCounting(++round);
            frame = 0;
            state.ResumeTiming();
        }
        panel.juggler.advanceTime(FRAME);
    }
    state.counters["text_sets_per_frame"] =
        benchmark::Counter(double(panel.sets()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TopBarFrameWithFiveCounters);

void BM_TopBarIdleFrame(benchmark::State& state) {
    Panel panel;
    panel.startCounting(0);
    for (int i = 0; i < 200; ++i) panel.juggler.advanceTime(FRAME);
    const int64_t landed = panel.sets();
    for (auto _ : state) panel.juggler.advanceTime(FRAME);
    const int64_t idle = panel.sets() - landed;
    state.counters["idle_text_sets"] = double(idle);
    if (idle != 0) state.SkipWithError("an idle frame set a text");
}
BENCHMARK(BM_TopBarIdleFrame);

}  // namespace

BENCHMARK_MAIN();
