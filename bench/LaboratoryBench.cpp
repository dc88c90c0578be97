// The laboratory screen headless at 1334 x 750, from the demo's laboratory pack loaded once
// (as the loader's cache holds it):
// - a running frame: the layout, the top bar, the character panel, two slots running their
//   researches with the glow pulsing, and ten recipe cards in the list, advanced by one
//   frame and drawn (target under 16.7 ms);
// - building the screen: every part's clip made from the loaded pack and handed to its view,
//   the ten cards put into the list's column (target under 40 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/research/CraftItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Injector.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "support/IdleAssets.h"

namespace {

constexpr int CARDS = 10;

// The loader as the screen's pictures see it while the screen runs: every pack is already
// held, so nothing is asked for and nothing comes.
class HeldAssets final : public testsupport::IdleAssets {
public:
    void registerRefer(const std::shared_ptr<game::IResourceRefer>&) override {}
    void removeRefer(const std::shared_ptr<game::IResourceRefer>&) override {}
    std::shared_ptr<game::ResourceItem> getResourceItem(const std::shared_ptr<game::IResourceRefer>&,
                                                        const game::ResourceParam&) override {
        return nullptr;
    }
};

// The game's scope for UI packs over a virtual clock and its loop, with the pack loaded.
struct Game {
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(*clock);
    platform::mvc::Injector in;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();
    std::shared_ptr<game::UILibrary> library;
    std::shared_ptr<game::CraftBlueprintItemAsset> blueprint;

    Game() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Clock>().toValue(clock);
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        in.map<game::Assets>().toValue(std::make_shared<HeldAssets>());
        in.map<platform::runtime::WebClient>().toValue(std::make_shared<platform::runtime::WebClient>(*loop));
        root->inject(in);
        const auto bytes = content::UIPackBuilder::buildFile(
            std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/control_craft.json",
            content::RoomScoreFont::fontFolders());
        library = std::make_shared<game::UILibrary>(root, bytes, nullptr, "control_craft");
        bool done = false;
        // The game's controls, as the loader's UI items build them.
        const auto factory = std::make_shared<game::UIFactory>();
        library->addEventListener(
            game::UIElementRequest::UI_ELEMENT_REQUEST, [factory](platform::display::Event& event) {
                factory->elementRequestHandler(static_cast<game::UIElementRequest&>(event));
            });
        library->addEventListener(platform::display::Event::COMPLETE,
                                  [&](platform::display::Event&) { done = true; });
        library->load();
        for (int turn = 0; !done && turn < 10; ++turn) loop->turn();
        if (!done) throw platform::core::Error("the laboratory's pack did not load");
        blueprint = std::make_shared<game::CraftBlueprintItemAsset>(
            std::make_shared<game::AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(
                R"({"name": "bp_tide_chart", "type": "blueprint", "craftTime": 3600,
                "requiredItem": [{"name": "ink"}, {"name": "paper", "count": 3}, {"name": "soft", "count": 30}],
                "resultItem": {"name": "tide_chart", "count": 1}})"));
    }
};

// The screen's parts, as the laboratory screen lays them out.
struct Screen {
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<game::LaboratoryView> back = std::make_shared<game::LaboratoryView>(nullptr);
    std::shared_ptr<game::CraftTopMenuView> top = std::make_shared<game::CraftTopMenuView>("keeper_mira");
    std::shared_ptr<game::CraftCharacterPanelView> character =
        std::make_shared<game::CraftCharacterPanelView>("keeper_mira");
    std::shared_ptr<game::UIControlView> list =
        std::make_shared<game::UIControlView>(game::CraftSlotView::SOURCE, "recipes_panel");
    std::shared_ptr<platform::controls::LayoutGroup> column =
        std::make_shared<platform::controls::LayoutGroup>(
            std::make_shared<platform::controls::VerticalLayout>());
    std::vector<std::shared_ptr<game::CraftSlotView>> slots;
    std::vector<std::shared_ptr<game::CraftBlueprintView>> cards;
    std::vector<std::shared_ptr<game::CraftItem>> researches;

    ~Screen() {
        for (const auto& slot : slots) slot->dispose();
        for (const auto& card : cards) card->dispose();
        root->dispose();
    }
};

std::unique_ptr<Screen> build(Game& game) {
    auto screen = std::make_unique<Screen>();
    const auto give = [&](const std::shared_ptr<game::UIControlView>& view, const std::string& item) {
        view->inject(game.in);
        view->setControlClip(game.library->createClip(item));
        screen->root->addChild(view);
    };
    give(screen->back, "screen");
    give(screen->character, "character_panel");
    give(screen->top, "top_panel");
    give(screen->list, "recipes_panel");
    screen->list->setPosition(600, 80);
    screen->list->addChild(screen->column);
    for (int i = 0; i < 2; ++i) {
        auto slot =
            std::make_shared<game::CraftSlotView>(game::CraftSlotView::ITEM, "harbour_lab", true, i == 0);
        auto research = std::make_shared<game::CraftItem>(game.blueprint, 0, 0, *game.loop);
        slot->setCraft(research);
        give(slot, game::CraftSlotView::ITEM);
        slot->setPosition(10 + 300.0f * static_cast<float>(i), 530);
        screen->slots.push_back(slot);
        screen->researches.push_back(research);
    }
    for (int i = 0; i < CARDS; ++i) {
        auto card = std::make_shared<game::CraftBlueprintView>(game.blueprint);
        card->inject(game.in);
        card->setControlClip(game.library->createClip(game::CraftBlueprintView::clipFor(*game.blueprint)));
        screen->column->addChild(card);
        screen->cards.push_back(card);
    }
    return screen;
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_LaboratoryFrame(benchmark::State& state) {
    Game game;
    platform::render::HeadlessSurface surface(1334, 750);
    platform::display::DisplayList display(1334, 750);
    game::TweenAnimationUtils::useJuggler(&display.juggler());
    auto screen = build(game);
    display.stage().addChild(screen->root);
    display.render(surface.painter());
    surface.present();
    for (auto _ : state) {
        display.advanceTime(1.0 / 60);
        display.render(surface.painter());
        surface.present();
    }
    state.counters["cards"] = benchmark::Counter(static_cast<double>(screen->cards.size()));
    screen.reset();
    game::TweenAnimationUtils::useJuggler(nullptr);
}
BENCHMARK(BM_LaboratoryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaboratoryBuild(benchmark::State& state) {
    Game game;
    // The slots start their glow as they are built: the tweens run on the display's juggler.
    platform::display::DisplayList display(1334, 750);
    game::TweenAnimationUtils::useJuggler(&display.juggler());
    for (auto _ : state) {
        auto screen = build(game);
        benchmark::DoNotOptimize(screen.get());
    }
    game::TweenAnimationUtils::useJuggler(nullptr);
}
BENCHMARK(BM_LaboratoryBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
