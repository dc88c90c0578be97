// The exchange points' two costs:
// - the exchange window built over the map from packs already loaded: the window's clip,
//   its texts and twelve drop cells, each with its own clip and picture, until every cell
//   is in;
// - a running frame of the harbour's fisherman stall window (the demo's data, three drops)
//   standing over the map, drawn headless at 1334 x 750 (target under 16.7 ms, with a plain
//   full-screen pass timed beside it, ScreenReference.h);
// - one story quest start heard by twenty exchange points, none of which it opens.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "WindowFrame.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/StoryFixture.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/snetchen/Snetchen.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/snetchen/SnetchenDropItemMediator.h"
#include "game/view/windows/snetchen/SnetchenDropItemView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowMediator.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "game/view/windows/standart/DialogFixture.h"
#include "platform/core/Log.h"
#include "support/ContentDir.h"

namespace {

constexpr int CELLS = 12;
constexpr int POINTS = 20;

// Eight units of a chest with a picture list the chest eight times, beside four items.
const char* const TWELVE_DROPS =
    R"([{"name": "lamp", "count": 2, "chance": 100}, {"name": "gem", "chance": 50},
  {"name": "coin_a", "weight": 10}, {"name": "coin_b", "weight": 20}, {"name": "one_chest", "count": 8, "chance": 10}])";

struct WindowWorld : dialogtest::DialogFixture {
    std::shared_ptr<game::SnetchenAsset> point;
    void TestBody() override {}
    bool open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        packs.push_back("window_snetchen");
        SetUp();
        in.map<game::NtfCharacterReady>().asSingleton();
        in.map<game::NtfUpdateChangeCount>().asSingleton();
        in.map<game::NtfSnetchenItemPurchased>().asSingleton();
        in.map<game::NtfClearRoomEffects>().asSingleton();
        if (!in.hasMapping<game::NtfShowItemInfo>()) in.map<game::NtfShowItemInfo>().asSingleton();
        mediators->map<game::SnetchenRewardWindowView>().toMediator<game::SnetchenRewardWindowMediator>();
        mediators->map<game::SnetchenDropItemView>().toMediator<game::SnetchenDropItemMediator>();
        point = std::make_shared<game::SnetchenAsset>(
            std::make_shared<game::AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(
                std::string(
                    R"({"name": "stall", "char": "oleg", "interactItem": [{"name": "gem", "count": 5}],
                               "dropItem": )") +
                TWELVE_DROPS + "}"));
        // The first window loads the packs; the measured ones find them loaded.
        return build() == CELLS;
    }
    // The window on the stage until its clip and every cell's are in; the cells shown.
    int build() {
        const auto window = std::make_shared<game::SnetchenRewardWindowView>(point);
        const int ready = show(window);
        display.stage().removeChild(window.get());
        return ready;
    }
    // Puts the window on the stage and turns until its clip and every cell's are in; the
    // cells that are.
    int show(const std::shared_ptr<game::SnetchenRewardWindowView>& window) {
        display.stage().addChild(window);
        int ready = 0;
        until([&] {
            ready = 0;
            auto* area = window->rootClip() ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                                                  window->rootClip()->getChildByName("drop_panel"))
                                            : nullptr;
            platform::display::DisplayObjectContainer* row = nullptr;
            if (auto* scroll = area ? dynamic_cast<game::UIScrollArea*>(area) : nullptr)
                row = dynamic_cast<platform::display::DisplayObjectContainer*>(
                    scroll->scroll()->content().getChildAt(0).get());
            for (int i = 0; row && i < row->numChildren(); ++i)
                if (auto* cell = dynamic_cast<game::SnetchenDropItemView*>(row->getChildAt(i).get()))
                    ready += cell->rootClip() ? 1 : 0;
            return ready == CELLS;
        });
        return ready;
    }
};

void BM_BuildExchangeWindowWith12Cells(benchmark::State& state) {
    WindowWorld world;
    if (!world.open()) {
        state.SkipWithError("the window did not come with its twelve cells");
        world.TearDown();
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.build());
    world.TearDown();
}
BENCHMARK(BM_BuildExchangeWindowWith12Cells)->Unit(benchmark::kMillisecond)->UseRealTime();

// The harbour's fisherman stall as the game opens it: the demo's data and item pictures, the
// window through the windows list over the map.
struct StallWorld : roomflowtest::RoomFlowFixture {
    void TestBody() override {}
    std::shared_ptr<game::SnetchenRewardWindowView> open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        // One of the packs the loader keeps from the start: it is there before.
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_snetchen.json");
        installPack("common/x1/window_snetchen.zip", windowtest::json::parse(file));
        SetUp();
        drawGamePictures(dir / "app", dir / "storage");
        mapOnce<game::NtfCharacterReady>(in);
        mapOnce<game::NtfUpdateChangeCount>(in);
        mapOnce<game::NtfSnetchenItemPurchased>(in);
        mapOnce<game::NtfClearRoomEffects>(in);
        mapOnce<game::NtfShowItemInfo>(in);
        mediators->map<game::SnetchenRewardWindowView>().toMediator<game::SnetchenRewardWindowMediator>();
        mediators->map<game::SnetchenDropItemView>().toMediator<game::SnetchenDropItemMediator>();
        enterLocation(game::LocationType::MAP);
        const auto stall = common->snetchenAssetList()->getSnetchen("fisherman_stall");
        if (!stall) return nullptr;
        windows->addWindow(std::make_shared<game::SnetchenRewardWindowView>(stall));
        const auto window = shown<game::SnetchenRewardWindowView>();
        // The cells' pictures.
        frames(1);
        return window;
    }
};

// A running frame of the fisherman stall's window standing over the map with its three drops.
void BM_ExchangeWindowFrame(benchmark::State& state) {
    StallWorld world;
    if (!world.open()) {
        state.SkipWithError("the fisherman stall's window did not open");
    } else {
        timeRunningFrames(state, world, "exchange");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_ExchangeWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

struct StoryWorld : storytest::StoryFixture {
    std::vector<std::shared_ptr<game::Snetchen>> points;
    void TestBody() override {}
    bool open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        startStory();
        for (int p = 0; p < POINTS; ++p) {
            auto point = std::make_shared<game::Snetchen>(std::make_shared<game::SnetchenAsset>(
                recordtest::scope(),
                recordtest::json(R"({"name": "p)" + std::to_string(p) + R"(", "char": "anna", "onEvent":
                    {"type": "quest", "status": ")" +
                                 (p % 2 ? "completed" : "started") + R"(", "value": "2.)" +
                                 std::to_string(p + 1) + "\"}}")));
            in.getInstance<game::ActorInjector>()->registerActor(point);
            points.push_back(point);
        }
        return points.size() == POINTS;
    }
    void close() {
        for (const auto& point : points) point->remove();
        TearDown();
    }
};

void BM_QuestEventAgainst20Points(benchmark::State& state) {
    StoryWorld world;
    if (!world.open()) {
        state.SkipWithError("the exchange points were not made");
        return;
    }
    const auto quest = std::make_shared<game::Quest>(std::make_shared<game::QuestAsset>(
        recordtest::scope("case_1"), recordtest::json(R"({"name": "1.4"})"),
        game::QuestAsset::Location{platform::core::Value("case_1")}));
    const auto started = world.in.getInstance<game::NtfQuestStarted>();
    for (auto _ : state) started->dispatch(quest);
    int open = 0;
    for (const auto& point : world.points) open += point->active() ? 1 : 0;
    state.counters["open"] = open;
    world.close();
}
BENCHMARK(BM_QuestEventAgainst20Points)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
