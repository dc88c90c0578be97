// One scroll step of a recycling list: the view port moves, rows that left the view
// are given the entries that came into it, and the layout places the rows in view.
// Measured for lists of different lengths with the same 300-point view port.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace {

using namespace platform;

class Row : public display::Sprite, public controls::IListItemRenderer {
public:
    Row() { addChild(std::make_shared<display::Quad>(200, 30)); }
};

void BM_ListScrollStep(benchmark::State& state) {
    display::Juggler juggler;
    auto list = std::make_shared<controls::List>(juggler);
    auto data = std::make_shared<controls::ListCollection>();
    std::vector<controls::ListItem> items;
    for (int64_t i = 0; i < state.range(0); ++i) items.emplace_back(std::make_shared<int64_t>(i));
    data->setItems(std::move(items));
    list->setSize(200, 300);
    list->setItemRendererFactory([] { return std::make_shared<Row>(); });
    list->setDataProvider(data);
    const float maximum = list->maxVerticalScrollPosition();
    float position = 0;
    for (auto _ : state) {
        position += 7;  // rows of 30: most steps change which rows are in view
        if (position > maximum) position = 0;
        list->setVerticalScrollPosition(position);
        benchmark::DoNotOptimize(list->activeRenderers().size());
    }
    state.counters["renderers"] = static_cast<double>(list->createdRenderers().size());
}
BENCHMARK(BM_ListScrollStep)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
