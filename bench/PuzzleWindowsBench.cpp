// The puzzle's two windows headless at 1334 x 750, over the demo's data: the harbour view's
// pack (six pieces, cut from its picture) where the game downloads it and the content's
// window packs.
// - jigsaw: a running frame of the puzzle window with five owned pieces on the board;
// - album: a running frame of the album with the demo's two puzzles in their slots.
// Target for each: under 16.7 ms (with a plain full-screen pass timed beside it,
// ScreenReference.h).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "PuzzlePackBuilder.h"
#include "WindowFrame.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/view/laboratory/puzzles/PuzzleContentMediator.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/laboratory/puzzles/PuzzleSlotMediator.h"
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowMediator.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "platform/core/Log.h"
#include "support/ContentDir.h"

namespace {

struct World : roomflowtest::RoomFlowFixture {
    void TestBody() override {}
    void start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        for (const char* name : {"window_puzzle", "control_puzzle_screen"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        drawGamePictures(dir / "app", dir / "storage");
        const auto pack = content::PuzzlePackBuilder::buildFile(testsupport::contentDir() +
                                                                "/puzzles/storage/puzzles/harbour_view.json");
        write(dir / "storage/puzzles/harbour_view.zip", std::string(pack.begin(), pack.end()));
        mapOnce<game::NtfPuzzleChanged>(in);
        mapOnce<game::NtfPuzzleCompleted>(in);
        mapOnce<game::NtfPuzzlePieceAdded>(in);
        mapOnce<game::NtfPuzzleReady>(in);
        mapOnce<game::NtfResetTutorProgress>(in);
        in.map<game::Puzzles>().asSingleton();
        mediators->map<game::PuzzleWindowView>().toMediator<game::PuzzleWindowMediator>();
        mediators->map<game::PuzzleContentView>().toMediator<game::PuzzleContentMediator>();
        mediators->map<game::PuzzleSlotView>().toMediator<game::PuzzleSlotMediator>();
        enterLocation(game::LocationType::MAP);
        for (int k = 1; k <= 5; ++k)
            in.getInstance<game::ItemsController>()->addItem("pp_1_" + std::to_string(k), 1, true);
    }
};

void BM_PuzzleWindowFrame(benchmark::State& state) {
    World world;
    world.start();
    world.windows->addWindow(std::make_shared<game::PuzzleWindowView>(
        world.in.getInstance<game::Puzzles>()->getPuzzleItemAsset("puzzle_1")));
    const auto window = world.shown<game::PuzzleWindowView>();
    // The pieces' drop onto the board and the slide.
    world.frames(1.5);
    if (!window || !world.windows->windowActive(window)) {
        state.SkipWithError("the harbour view's puzzle window did not open");
    } else {
        timeRunningFrames(state, world, "puzzle");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_PuzzleWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PuzzleAlbumFrame(benchmark::State& state) {
    World world;
    world.start();
    world.windows->addWindow(std::make_shared<game::PuzzleContentView>());
    const auto album = world.shown<game::PuzzleContentView>();
    // The slots' clips and pictures.
    world.frames(1.5);
    if (!album || !world.windows->windowActive(album)) {
        state.SkipWithError("the puzzle album did not open");
    } else {
        timeRunningFrames(state, world, "album");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_PuzzleAlbumFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
