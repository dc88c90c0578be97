// The room's list of items to find: one stack change (a found item leaves, the oldest
// waiting one takes its place; or an item joins the waiting ones).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/IPlayRoomInfo.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/utils/trigger/SuspendedTrigger.h"

namespace {

class RoomItem : public game::IPlayRoomItemInfo {
public:
    bool inStack() const override { return _inStack; }
    game::SuspendedTrigger& suspendTrigger() override { return _trigger; }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    void setInStack(bool inStack) {
        _inStack = inStack;
        _changed.dispatch(this, "inStack", platform::core::Value(inStack));
    }

private:
    bool _inStack = false;
    game::SuspendedTrigger _trigger;
    PropertyChangedSignal _changed;
};

class Room : public game::IPlayRoomInfo {
public:
    std::vector<std::shared_ptr<game::IPlayRoomItemInfo>> allItems() const override {
        return {items.begin(), items.end()};
    }
    std::vector<std::shared_ptr<RoomItem>> items;
};

// Forty items of a room, eight of them searched for: four shown, four waiting. Each
// iteration the first shown one is found and comes back to the end of the queue.
void BM_SearchListStackChange(benchmark::State& state) {
    const auto room = std::make_shared<Room>();
    for (int i = 0; i < 40; ++i) {
        room->items.push_back(std::make_shared<RoomItem>());
        if (i < 8) room->items.back()->setInStack(true);
    }
    game::PlayRoomInfoCollection list(room);
    for (auto _ : state) {
        const auto first = list.collection()->getItemAt(0).as<game::IPlayRoomItemInfo>();
        auto* item = static_cast<RoomItem*>(first.get());
        item->setInStack(false);
        item->setInStack(true);
    }
    if (list.collection()->length() != game::PlayRoomInfoCollection::MAX_SHOWN)
        state.SkipWithError("the list lost an entry");
    state.counters["per_change"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchListStackChange);

}  // namespace

BENCHMARK_MAIN();
