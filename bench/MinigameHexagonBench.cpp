// The hexagon game's board headless at 1334 x 750, from the demo's star garden picture
// (its level 2, 19 tiles), converted once as the loader's cache holds it:
// - a drag move: the held tile's distance to every place, the trade of places, every
//   other tile's move to its place and the held tile's move to the finger;
// - a running frame: the 19 tiles shuffled and gliding, the level clip with its glow and
//   each tile's outline, advanced by one frame and drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/model/minigame/MinigameHexagonBoard.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/VectorAnimBundle.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

namespace pa = platform::anim;
namespace pd = platform::display;

constexpr const char* PICTURE = "storage/minigames/hexagon/star_garden.json";

std::shared_ptr<pa::VectorAnimClip> rootOf(const std::string& path) {
    const auto file = std::filesystem::path(KESTROVA_CONTENT_DIR) / "animations" / path;
    auto pack = pa::AnimationPack::read(content::AnimationBuilder::buildFile(file), path);
    const auto bundle = std::make_shared<pa::VectorAnimBundle>(std::move(pack));
    return std::make_shared<pa::VectorAnimClip>(bundle->getTimeline(bundle->name()));
}

// The level clip on the stage with its tiles in their views, as the game lays them out.
struct Board {
    std::shared_ptr<pa::VectorAnimClip> root;
    std::shared_ptr<pd::DisplayObjectContainer> level;
    std::shared_ptr<game::MinigameHexagonTiles> tiles;

    Board(pd::DisplayList& display, platform::core::Random& random) : root(rootOf(PICTURE)) {
        root->stop();
        auto* screen = dynamic_cast<pd::DisplayObjectContainer*>(root->getChildByName("screen"));
        auto* clip = dynamic_cast<pd::DisplayObjectContainer*>(screen->getChildByName("level2"));
        level = std::static_pointer_cast<pd::DisplayObjectContainer>(clip->shared_from_this());
        level->removeFromParent();
        std::vector<game::MinigameHexagonBoard::Tile> list;
        std::vector<std::shared_ptr<pd::Image>> hexes;
        for (const auto& part : level->children())
            if (auto hex = std::dynamic_pointer_cast<pd::Image>(part)) {
                list.push_back({hex->name(), {hex->x(), hex->y()}});
                hexes.push_back(hex);
            }
        tiles = std::make_shared<game::MinigameHexagonTiles>(game::MinigameHexagonBoard(std::move(list)),
                                                             hexes, level);
        std::vector<std::shared_ptr<game::MinigameHexView>> views;
        for (const auto& hex : hexes) {
            auto view = std::make_shared<game::MinigameHexView>(hex, tiles);
            view->addChild(hex);
            // As the game keeps them: each outline drawn once and kept while the tile moves.
            const auto outline = std::make_shared<pd::GlowFilter>(0u, 3.f, 0.5f, 1.f);
            outline->cache();
            view->setFilter(outline);
            level->addChild(view);
            views.push_back(view);
        }
        tiles->setViews(views);
        level->setFilter(std::make_shared<pd::GlowFilter>(0x89D2D1, 1.f, 2.f));
        level->setPosition(400, 120);
        display.stage().addChild(level);
        tiles->board().start(random);
    }
    ~Board() { tiles->dispose(); }
};

void BM_MinigameHexagonDrag(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    pd::DisplayList display(1334, 750);
    game::TweenAnimationUtils::useJuggler(&display.juggler());
    platform::core::Random random(7);
    Board board(display, random);
    float x = 400;
    for (auto _ : state) {
        x = x > 900 ? 400 : x + 7;
        board.tiles->drag(0, x, 300);
        display.juggler().advanceTime(1.0 / 60);
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(board.tiles->board().size()));
    game::TweenAnimationUtils::useJuggler(nullptr);
}
BENCHMARK(BM_MinigameHexagonDrag)->Unit(benchmark::kMillisecond);

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_MinigameHexagonFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    platform::render::HeadlessSurface surface(1334, 750);
    pd::DisplayList display(1334, 750);
    game::TweenAnimationUtils::useJuggler(&display.juggler());
    platform::core::Random random(7);
    Board board(display, random);
    display.render(surface.painter());
    surface.present();
    size_t frame = 0;
    for (auto _ : state) {
        // The tiles keep gliding between their places and their homes.
        if (frame++ % 18 == 0)
            for (size_t i = 0; i < board.tiles->board().size(); ++i)
                frame % 36 == 1 ? board.tiles->moveHome(i, true)
                                : board.tiles->moveTo(i, board.tiles->board().tile(i).home, true);
        display.advanceTime(1.0 / 60);
        display.render(surface.painter());
        surface.present();
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(board.tiles->board().size()));
    game::TweenAnimationUtils::useJuggler(nullptr);
}
BENCHMARK(BM_MinigameHexagonFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
