// The gifts window's paged panels at 1334 × 750, headless: a one-row step of the send
// panel (five activator slots removed, five made) and the my-gifts panel built over 300
// waiting gifts, of which only the page in view becomes rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/gifts/Gift.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/gifts/GiftPanels.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayList.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Injector.h"

namespace {

using platform::core::Value;

// The send panel's settings over a fixed list of activators.
class ActivatorsPanel final : public game::BaseGiftPanelImpl {
public:
    explicit ActivatorsPanel(Entries entries)
        : BaseGiftPanelImpl({"sends_gift_panel", "friends_panel", 5, 2, 264, 250, 0.9f, 11}),
          _fixed(std::move(entries)) {}

protected:
    Entries buildEntries(platform::mvc::Injector&) override { return _fixed; }
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<game::ISearchable>& e) override {
        return std::make_shared<game::GiftItemActivatorView>(
            std::dynamic_pointer_cast<game::InventoryItemAsset>(e));
    }

private:
    Entries _fixed;
};

// The my-gifts panel's settings over a fixed list of waiting gifts.
class WaitingGiftsPanel final : public game::BaseGiftPanelImpl {
public:
    explicit WaitingGiftsPanel(Entries entries)
        : BaseGiftPanelImpl({"my_gifts_panel", "my_gifts_panel", 1, 3, 1194, 137.75f, 0.95f, 4}),
          _fixed(std::move(entries)) {}

protected:
    Entries buildEntries(platform::mvc::Injector&) override { return _fixed; }
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<game::ISearchable>& e) override {
        return std::make_shared<game::GiftItemMyGiftView>(
            std::dynamic_pointer_cast<game::GiftPanelEntry>(e)->gift);
    }

private:
    Entries _fixed;
};

struct Stage {
    platform::display::DisplayList display{1334, 750};
    platform::display::Juggler juggler;
    platform::mvc::Injector injector;
    platform::display::DisplayObjectContainer window;

    Stage() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        game::TweenAnimationUtils::useJuggler(&juggler);
        for (const char* name : {"friends_panel", "my_gifts_panel"}) {
            auto area = std::make_shared<platform::display::DisplayObjectContainer>();
            area->setName(name);
            window.addChild(area);
        }
    }
    ~Stage() { game::TweenAnimationUtils::useJuggler(nullptr); }
};

void BM_SendPanelOneRowStep(benchmark::State& state) {
    Stage stage;
    const auto env = std::make_shared<game::AssetEnvironment>("", nullptr);
    game::BaseGiftPanelImpl::Entries activators;
    for (int i = 0; i < 20; ++i)
        activators.push_back(std::make_shared<game::InventoryItemAsset>(
            env, Value::fromJson(R"({"name": "activ_)" + std::to_string(i) +
                                 R"(", "image": "items/salt.png", "price": 50, "currency": "soft"})")));
    ActivatorsPanel panel(activators);
    panel.create(stage.window, stage.injector, nullptr);
    int page = 0;
    for (auto _ : state) {
        // Down one row, then back up: each draw removes one row of five and makes one.
        const int next = page == 0 ? 1 : 0;
        panel.drawFrom(next);
        page = next;
        state.PauseTiming();
        panel.drawFrom(page);
        state.ResumeTiming();
        benchmark::DoNotOptimize(panel.drawnRows().size());
    }
}
BENCHMARK(BM_SendPanelOneRowStep)->Name("step")->Unit(benchmark::kMillisecond);

void BM_MyGiftsPanelBuild(benchmark::State& state) {
    Stage stage;
    game::BaseGiftPanelImpl::Entries gifts;
    for (int i = 0; i < 300; ++i) {
        Value record = Value::object();
        record.set("@pk", std::to_string(i));
        record.set("type", "gift");
        record.set("item_id", "coffee");
        record.set("amount", 1);
        record.set("sender", "friend " + std::to_string(i % 8));
        gifts.push_back(std::make_shared<game::GiftPanelEntry>(game::Gift::fromRecord(record), "Friend"));
    }
    size_t rows = 0;
    for (auto _ : state) {
        WaitingGiftsPanel panel(gifts);
        panel.create(stage.window, stage.injector, nullptr);
        rows = 0;
        for (const auto& row : panel.drawnRows()) rows += row.entries.size();
        state.PauseTiming();
        panel.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_MyGiftsPanelBuild)->Name("build")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
