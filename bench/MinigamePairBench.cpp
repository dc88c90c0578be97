// The pair game's board headless at 1334 x 750, from the demo's own packs converted once
// (as the loader's cache holds them):
// - a running frame: the level-1 board with its 12 boxes, every box playing its sequences
//   at 30 frames a second, advanced by one frame and drawn;
// - building the board: the two packs' clips copied, the layout and option chosen, the
//   pictures shuffled and dealt into 12 box views, the rules dealt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AnimationBuilder.h"
#include "game/model/minigame/MinigamePairBoard.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/minigames/pair/MinigamePairLayout.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/VectorAnimBundle.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

namespace pa = platform::anim;

constexpr const char* BOARD = "storage/common/minigames/minigame_pair_ui.json";
constexpr const char* PICTURES = "storage/minigames/pair/pack_harbour.json";

std::shared_ptr<pa::VectorAnimClip> rootOf(const std::string& path) {
    const auto file = std::filesystem::path(KESTROVA_CONTENT_DIR) / "animations" / path;
    auto pack = pa::AnimationPack::read(content::AnimationBuilder::buildFile(file), path);
    const auto bundle = std::make_shared<pa::VectorAnimBundle>(std::move(pack));
    return std::make_shared<pa::VectorAnimClip>(bundle->getTimeline(bundle->name()));
}

struct Packs {
    std::shared_ptr<pa::VectorAnimClip> board = rootOf(BOARD);
    std::shared_ptr<pa::VectorAnimClip> pictures = rootOf(PICTURES);
};

struct Board {
    std::shared_ptr<pa::VectorAnimClip> boardRoot;
    std::shared_ptr<pa::VectorAnimClip> picturesRoot;
    game::MinigamePairLayout layout;
    std::vector<std::shared_ptr<game::MinigamePairItemView>> boxes;
    std::unique_ptr<game::MinigamePairBoard> rules;
};

Board build(const Packs& packs, platform::core::Random& random) {
    Board board;
    board.boardRoot = packs.board->copy();
    board.picturesRoot = packs.pictures->copy();
    board.layout =
        game::MinigamePairLayout::build(*board.boardRoot, *board.picturesRoot, 1, random, BOARD, PICTURES);
    board.boxes = board.layout.deal();
    board.rules =
        std::make_unique<game::MinigamePairBoard>(board.layout.dealt(), game::MinigamePairBoard::Listener{});
    return board;
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_MinigamePairFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    platform::render::HeadlessSurface surface(1334, 750);
    platform::display::DisplayList display(1334, 750);
    const Packs packs;
    platform::core::Random random(7);
    Board board = build(packs, random);
    display.stage().addChild(board.layout.board());
    board.layout.board()->setWidth(1334);
    board.layout.board()->setHeight(750);
    const char* sequences[] = {"open", "close", "mach", "missmach"};
    for (size_t i = 0; i < board.boxes.size(); ++i) {
        const auto& clip = board.boxes[i]->clip();
        clip->setFrameRate(30);
        clip->setLoop(true);
        clip->playSequence(sequences[i % 4]);
    }
    display.render(surface.painter());
    surface.present();
    for (auto _ : state) {
        display.advanceTime(1.0 / 30);
        display.render(surface.painter());
        surface.present();
    }
    state.counters["boxes"] = benchmark::Counter(static_cast<double>(board.boxes.size()));
}
BENCHMARK(BM_MinigamePairFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinigamePairBuild(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    const Packs packs;
    platform::core::Random random(7);
    size_t boxes = 0;
    for (auto _ : state) {
        Board board = build(packs, random);
        boxes = board.boxes.size();
        benchmark::DoNotOptimize(board.rules.get());
    }
    state.counters["boxes"] = benchmark::Counter(static_cast<double>(boxes));
}
BENCHMARK(BM_MinigamePairBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
