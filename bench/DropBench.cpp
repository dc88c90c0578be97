// Drops and the room's search list: one roll of a room-sized drop list (fifty entries,
// most with a chance, a third with a weight, a few with both), and one stack change of the
// list of items to find (a found item leaves, the oldest waiting one takes its place; or
// an item joins the waiting ones).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/IPlayRoomInfo.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/room/item/DisplayItemMatch.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/item/PlayRoomItemInfoClipData.h"
#include "game/model/utils/RandomUtils.h"
#include "platform/core/Log.h"

namespace {

std::shared_ptr<game::DropAssetList> fiftyEntries() {
    std::string entries;
    for (int i = 0; i < 50; ++i) {
        if (i) entries += ",";
        entries += R"({"name": "item_)" + std::to_string(i) + R"(", "count": )" + std::to_string(1 + i % 3);
        if (i % 3 != 2) entries += R"(, "chance": )" + std::to_string(5 + i);
        if (i % 3 != 0) entries += R"(, "weight": )" + std::to_string(0.5 + i % 7);
        entries += "}";
    }
    return std::make_shared<game::DropAssetList>(
        std::make_shared<game::AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(R"({"dropItem": [)" + entries + "]}"));
}

void BM_GetDropFiftyEntries(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    const auto list = fiftyEntries();
    platform::core::Random random(42);
    const game::RandomUtils roller(random);
    size_t picks = 0;
    for (auto _ : state) {
        const auto drop = roller.getDrop(*list, 25);
        picks += drop.size();
        benchmark::DoNotOptimize(drop.data());
    }
    state.counters["picks_per_roll"] =
        benchmark::Counter(static_cast<double>(picks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetDropFiftyEntries)->Unit(benchmark::kMicrosecond);

class Room : public game::IPlayRoomInfo {
public:
    std::vector<std::shared_ptr<game::IPlayRoomItemInfo>> allItems() const override {
        return {items.begin(), items.end()};
    }
    std::vector<std::shared_ptr<game::PlayRoomItemInfo>> items;
};

// Forty items of a room, eight of them searched for: four shown, four waiting. Each
// iteration the first shown one is found and comes back to the end of the queue.
void BM_SearchListStackChange(benchmark::State& state) {
    const auto room = std::make_shared<Room>();
    for (int i = 0; i < 40; ++i) {
        room->items.push_back(std::make_shared<game::PlayRoomItemInfo>(
            game::PlayRoomItemInfoClipData(game::DisplayItemMatch("item:book_" + std::to_string(i))), "R"));
        room->items.back()->setVisible(true);
        if (i < 8) room->items.back()->setInStack(true);
    }
    game::PlayRoomInfoCollection list(room);
    for (auto _ : state) {
        const auto first = list.collection()->getItemAt(0).as<game::IPlayRoomItemInfo>();
        auto* item = first.get();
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
