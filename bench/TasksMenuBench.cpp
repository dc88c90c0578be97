// The tasks menu's scroll frame: a column of ten tiles in its scroll area is moved by a
// drag's step and gets the edge effect for the new position, as every "scroll" event of
// a drag does. The tiles have no clip (their mediators are not running), so the frame is
// the layout, the scroll and the effect alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuMediator.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Juggler.h"

namespace {

constexpr int TILES = 10;

struct Column {
    platform::display::Juggler juggler;
    platform::controls::ScrollContainer scroll{juggler};
    std::shared_ptr<platform::controls::LayoutGroup> group =
        std::make_shared<platform::controls::LayoutGroup>(
            std::make_shared<platform::controls::VerticalLayout>());
    std::vector<game::TaskView*> tiles;
    std::vector<std::shared_ptr<game::TaskView>> owned;

    Column() {
        scroll.setSize(140, 390);
        scroll.addContent(group);
        for (int i = 0; i < TILES; ++i) {
            auto tile = std::make_shared<game::TaskView>(nullptr, 1.f);
            group->addChild(tile);
            tiles.push_back(tile.get());
            owned.push_back(std::move(tile));
        }
        scroll.validate();
    }
    ~Column() {
        for (const auto& tile : owned) tile->dispose();
    }
};

void BM_TasksMenuScrollFrameOverTenTiles(benchmark::State& state) {
    Column column;
    const float end = column.scroll.maxVerticalScrollPosition();
    float position = 0;
    float step = 7;
    for (auto _ : state) {
        position += step;
        if (position > end || position < 0) {
            step = -step;
            position += 2 * step;
        }
        column.scroll.setVerticalScrollPosition(position);
        game::TasksMenuMediator::updateTaskView(column.tiles, column.scroll.verticalScrollPosition());
        benchmark::DoNotOptimize(column.tiles.front()->alpha());
    }
    state.counters["max_position"] = end;
}
BENCHMARK(BM_TasksMenuScrollFrameOverTenTiles);

}  // namespace

BENCHMARK_MAIN();
