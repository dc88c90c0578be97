/*
 * Opens the jigsaw window and the puzzle album through their real mediators and checks them
 * against the puzzle model, the local store and the windows they lead to. Tests give pieces as
 * inventory items, open a view, then act by clicks, touches or model calls. What the game reports
 * back is gathered as text in a list that reading empties, so each check covers the time since the
 * last reading. The album tests reuse the same set-up and add ways to reach slots, whose clips
 * must be built before they are inspected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "PuzzlePackBuilder.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/laboratory/puzzles/PuzzleContentMediator.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/laboratory/puzzles/PuzzleSlotMediator.h"
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowMediator.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"
#include "platform/display/Image.h"
#include "platform/runtime/InputEvent.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

using namespace game;
using platform::core::Value;
namespace pd = platform::display;

namespace {

// Serves twice: as the pack's path under the storage folder, and as the key of this puzzle's board
// inside the "puzzles" entry of the local store.
constexpr const char* HARBOUR_PACK = "puzzles/harbour_view.zip";

// The puzzle windows over the demo's data: the harbour view (six pieces, "pp_1_6" locked)
// and the star map, their packs where the game downloads them, the content's window packs.
struct PuzzleWindowsTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        RoomFlowFixture::SetUp();
        for (const char* name : {"window_puzzle", "control_puzzle_screen"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        // The pack is built from the content's JSON at run time and written where the puzzle's
        // download would lie, so opening puzzle_1 finds it locally. A test may overwrite it, but
        // has to do so before it adds the window.
        const auto pack = content::PuzzlePackBuilder::buildFile(testsupport::contentDir() +
                                                                "/puzzles/storage/puzzles/harbour_view.json");
        write(dir / "storage" / HARBOUR_PACK, std::string(pack.begin(), pack.end()));
        mapOnce<NtfPuzzleChanged>(in);
        mapOnce<NtfPuzzleCompleted>(in);
        mapOnce<NtfPuzzlePieceAdded>(in);
        mapOnce<NtfPuzzleReady>(in);
        mapOnce<NtfResetTutorProgress>(in);
        in.map<Puzzles>().asSingleton();
        mediators->map<PuzzleWindowView>().toMediator<PuzzleWindowMediator>();
        mediators->map<PuzzleContentView>().toMediator<PuzzleContentMediator>();
        mediators->map<PuzzleSlotView>().toMediator<PuzzleSlotMediator>();
        // The connections are kept in the fixture because the handlers capture this. Both write to
        // one list, so a test sees the order of events as well as their text, such as "completed
        // puzzle_1" or "reset puzzle_tutor".
        listening.push_back(
            in.getInstance<NtfPuzzleCompleted>()->add([this](const std::shared_ptr<PuzzleCompleteParams>& p) {
                heard.push_back("completed " + p->name());
            }));
        listening.push_back(in.getInstance<NtfResetTutorProgress>()->add(
            [this](const std::string& name) { heard.push_back("reset " + name); }));
        // The album opens only on the map, so every test starts there. Emptying the list
        // afterwards keeps the set-up's own events out of the first check.
        enterLocation(LocationType::MAP);
        takeHeard();
    }
    std::shared_ptr<Puzzles> puzzles() { return in.getInstance<Puzzles>(); }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<platform::runtime::LocalStore> store() {
        return platform::runtime::LocalStoreRegistry::current().open("rur3");
    }
    // Piece k is the inventory item "pp_1_k", so own({1, 2}) adds "pp_1_1" and "pp_1_2". Calls add
    // up: {1, 2, 3, 4} followed by {5} leaves five pieces owned.
    void own(std::initializer_list<int> pieces) {
        for (int k : pieces) items()->addItem("pp_1_" + std::to_string(k), 1, true);
    }
    // Returns what the window layer shows, not the object just made, so callers assert the result
    // before using it.
    std::shared_ptr<PuzzleWindowView> open(const std::string& id = "puzzle_1") {
        windows->addWindow(std::make_shared<PuzzleWindowView>(puzzles()->getPuzzleItemAsset(id)));
        return shown<PuzzleWindowView>();
    }
    // Not a plain query: it first advances the time by 1, so that a closing under way can finish
    // before the window is looked up.
    bool gone(const std::shared_ptr<IWindow>& window) {
        advance(1);
        return !windows->windowActive(window);
    }
    // Gives null when the clip has no child of that name or the child is not a button. Callers use
    // the result directly, so the name must exist in the window's pack.
    static UIButton* button(const BaseWindowView& window, const std::string& name) {
        return dynamic_cast<UIButton*>(window.rootClip()->getChildByName(name));
    }
    static std::shared_ptr<PuzzlePiece> piece(const JigsawPuzzle& board, int id) {
        for (const auto& p : board.pieces())
            if (p->id() == id) return p;
        // The harbour board has ids 1 to 6; with another id the callers would dereference this
        // null.
        return nullptr;
    }
    static std::string title(const PuzzleWindowView& window) {
        return dynamic_cast<UITextField*>(window.rootClip()->getChildByName("head"))->text();
    }
};

// What the player left is what the next opening shows: every free piece and group in its
// place and turn; only the owned pieces show, with their count.
TEST_F(PuzzleWindowsTest, ClosingAndReopeningKeepsEveryFreePieceAndGroupAsItWasLeft) {
    own({1, 2, 3});
    auto window = open();
    ASSERT_TRUE(window);
    auto board = window->jigsaw();
    ASSERT_TRUE(board);
    // Unowned pieces are on the board too, only hidden, which is why the loop walks all of them
    // and expects 1 to 3 visible and 4 to 6 not.
    for (const auto& p : board->pieces()) EXPECT_EQ(p->visible(), p->id() <= 3) << p->id();
    EXPECT_FALSE(button(*window, "btn_share")->visible());
    EXPECT_TRUE(button(*window, "btn_find")->visible());
    // Piece 1 is only moved, piece 2 is turned and moved, and piece 3 stays where the opening put
    // it, so each kind of state has to survive the reopening.
    piece(*board, 1)->setPosition(300, 200);
    piece(*board, 2)->rotate(3, false, false);
    piece(*board, 2)->setPosition(640, 120);
    struct Left {
        int id;
        float x, y;
        int orientation;
    };
    std::vector<Left> left;
    // A snapshot is needed because the place of the untouched piece is not known beforehand. The
    // index matters as well, since the later comparison goes by position in the list and so also
    // demands the same order.
    for (const auto& p : board->freeItems()) left.push_back({p->id(), p->x(), p->y(), p->orientation()});
    click(button(*window, "btn_close"));
    ASSERT_TRUE(gone(window));
    EXPECT_TRUE(board->destroyed()) << "the window's board goes with it";
    // The board is kept as bytes under the pack's path, and is read here once the window is gone.
    const Value saved = store()->get("puzzles").get(HARBOUR_PACK);
    ASSERT_TRUE(saved.isBytes());

    window = open();
    ASSERT_TRUE(window);
    board = window->jigsaw();
    // Has to be an ASSERT: the loop below indexes the new list up to the old size and would run
    // past its end if fewer items came back.
    ASSERT_EQ(board->freeItems().size(), left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE(left[i].id);
        const auto& p = board->freeItems()[i];
        EXPECT_EQ(p->id(), left[i].id);
        // Exact equality on floats: a position must come back from the store without any rounding.
        EXPECT_EQ(p->x(), left[i].x);
        EXPECT_EQ(p->y(), left[i].y);
        EXPECT_EQ(p->orientation(), left[i].orientation);
    }
    // The snapshot alone would also match if the move and the turn had done nothing; these fixed
    // values show that they took effect and were kept.
    EXPECT_EQ(piece(*board, 1)->x(), 300);
    EXPECT_EQ(piece(*board, 2)->orientation(), 3);
}

// A collected puzzle whose progress came without its board opens scattered with the share
// button on; with its board stored, the finished picture shows and the completion is told
// again, with its sound.
TEST_F(PuzzleWindowsTest, ACollectedPuzzleOpensScatteredWithoutItsBoardAndFinishedWithIt) {
    own({1, 2, 3, 4, 5, 6});
    puzzles()->collectPuzzle("puzzle_1");
    // Drops whatever collecting the puzzle reported, so the later check for an empty list speaks
    // of the opening alone.
    takeHeard();
    auto window = open();
    ASSERT_TRUE(window);
    auto board = window->jigsaw();
    EXPECT_EQ(board->freeItems().size(), 6u);
    for (const auto& p : board->pieces()) EXPECT_TRUE(p->visible()) << p->id();
    EXPECT_TRUE(button(*window, "btn_share")->visible());
    EXPECT_FALSE(button(*window, "btn_share")->disableState());
    EXPECT_FALSE(button(*window, "btn_find")->visible());
    EXPECT_TRUE(window->glow()->visible());
    // A search, not an equality, because the title may hold other text around the completed
    // wording.
    EXPECT_NE(title(*window).find(PuzzleWindowMediator::COMPLETED_TITLE), std::string::npos)
        << title(*window);
    EXPECT_TRUE(takeHeard().empty());
    // Sharing also ends this window. The second opening depends on that, since by then a board is
    // stored and the finished picture can be shown.
    click(button(*window, "btn_share"));
    ASSERT_TRUE(gone(window));

    window = open();
    ASSERT_TRUE(window);
    board = window->jigsaw();
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"completed puzzle_1"});
    // Exactly one: a second playing during the same opening would fail here.
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), PuzzleWindowMediator::COMPLETE_SOUND), 1);
    EXPECT_TRUE(board->freeItems().empty());
    // Guards getChildAt(0) below, and shows that no loose piece is left beside the picture.
    ASSERT_EQ(board->container()->numChildren(), 1);
    const auto* picture = dynamic_cast<pd::Image*>(board->container()->getChildAt(0).get());
    ASSERT_TRUE(picture) << "the whole picture in the pieces' place";
    // The picture is centred in an area of 1183 by 530. A border 600 wide and 300 high would give
    // x = 591.5 - 300 = 291.5 and y = 265 - 150 = 115. The float literal keeps the half that
    // integer division would cut off.
    EXPECT_FLOAT_EQ(picture->x(), 1183.0f / 2 - board->border().width / 2);
    EXPECT_FLOAT_EQ(picture->y(), 530.0f / 2 - board->border().height / 2);
}

// All but the locked piece owned: the heroine's line comes once by itself and is stored;
// the find button brings it again. With two missing, find opens the find-or-buy window.
TEST_F(PuzzleWindowsTest, ThePieceDialogComesOnceByItselfAndAgainByTheFindButton) {
    // Pieces 5 and 6 are still to be found, so the find button takes the find-or-buy branch.
    own({1, 2, 3, 4});
    auto window = open();
    EXPECT_FALSE(window->rootClip() && windows->getWindowByClass<InterviewWindowView>());
    click(button(*window, "btn_find"));
    EXPECT_TRUE(windows->getWindowByClass<FindPuzzleWindowView>());
    // The flag must not exist yet, because the line has not been spoken; storing it now would
    // silence the line later.
    EXPECT_FALSE(store()->get("puzzles").get("puzzle_dialog").isBoolean());
    windows->closeAllWindows();
    advance(1);

    // Joins the four pieces from before, leaving only the locked "pp_1_6", which is the case that
    // calls for the heroine's line.
    own({5});
    window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(windows->getWindowByClass<InterviewWindowView>()) << "the line opens with the window";
    EXPECT_TRUE(store()->get("puzzles").get("puzzle_dialog").asBoolean());
    windows->closeAllWindows();
    advance(1);

    window = open();
    ASSERT_TRUE(window);
    EXPECT_FALSE(windows->getWindowByClass<InterviewWindowView>()) << "once is enough";
    // The stored flag stops only the line that comes by itself; the button ignores it. With just
    // the locked piece left, the button must not offer the find-or-buy window.
    click(button(*window, "btn_find"));
    EXPECT_TRUE(windows->getWindowByClass<InterviewWindowView>());
    EXPECT_FALSE(windows->getWindowByClass<FindPuzzleWindowView>());
}

// A pack that cannot be read closes its window instead of leaving it waiting, and the
// stored boards are left as they were.
TEST_F(PuzzleWindowsTest, AnUnreadablePackClosesTheWindowAndStoresNothing) {
    // Replaces the good pack from the set-up before the window asks for it.
    write(dir / "storage" / HARBOUR_PACK, "not a zip");
    own({1});
    // Made by hand because open() returns only a window that is shown, while this test needs a
    // pointer to follow until the window has been dropped.
    const auto window = std::make_shared<PuzzleWindowView>(puzzles()->getPuzzleItemAsset("puzzle_1"));
    windows->addWindow(window);
    // The number of turns until the failure arrives is not fixed, so the state is polled in steps
    // of 0.05.
    ASSERT_TRUE(until([&] {
        advance(0.05);
        return !windows->windowActive(window);
    }));
    EXPECT_FALSE(window->jigsaw());
    EXPECT_FALSE(store()->has("puzzles"));
}

TEST(PuzzleAlbumPages, EightPuzzlesAPageTheLastTakingTheRest) {
    // The edges of a page of eight: no puzzles still make one page, with no slots; 8 fill one page
    // exactly; 9 start a second with one slot; 17 make three pages of 8, 8 and 1. Where the last
    // page is 1, onFirst and onLast describe the same page and must be equal.
    const struct {
        int puzzles, lastPage, onFirst, onLast;
    } cases[] = {{0, 1, 0, 0}, {2, 1, 2, 2}, {8, 1, 8, 8}, {9, 2, 8, 1}, {16, 2, 8, 8}, {17, 3, 8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.puzzles);
        EXPECT_EQ(PuzzleContentMediator::lastPageFor(c.puzzles), c.lastPage);
        EXPECT_EQ(PuzzleContentMediator::slotsOnPage(c.puzzles, 1), c.onFirst);
        EXPECT_EQ(PuzzleContentMediator::slotsOnPage(c.puzzles, c.lastPage), c.onLast);
    }
}

struct PuzzleAlbumTest : PuzzleWindowsTest {
    std::shared_ptr<PuzzleContentView> openAlbum() {
        windows->addWindow(std::make_shared<PuzzleContentView>());
        return shown<PuzzleContentView>();
    }
    // Finds the slot view inside the holder at this index of the puzzles panel. The holder itself
    // must exist; an empty one gives null, which is how a test sees that there is no further
    // puzzle.
    static pd::DisplayObjectContainer* slot(const PuzzleContentView& album, int holder) {
        auto* panel =
            dynamic_cast<pd::DisplayObjectContainer*>(album.rootClip()->getChildByName("panel_puzzles"));
        auto* h = dynamic_cast<pd::DisplayObjectContainer*>(panel->getChildAt(holder).get());
        for (int i = 0; i < h->numChildren(); ++i)
            if (auto* found = dynamic_cast<PuzzleSlotView*>(h->getChildAt(i).get())) return found;
        return nullptr;
    }
    // Looks inside the slot's clip for a state, "puzzle" or "puzzle_gold", and then for a named
    // part of it; without a name the state's clip itself is returned. The slot's clip has to be
    // built, so slotsBuilt comes first.
    static pd::DisplayObject* part(pd::DisplayObjectContainer* slotView, const std::string& state,
                                   const std::string& name = "") {
        auto* root = dynamic_cast<PuzzleSlotView*>(slotView)->rootClip().get();
        auto* clip = dynamic_cast<pd::DisplayObjectContainer*>(root->getChildByName(state));
        return name.empty() ? clip : clip->getChildByName(name);
    }
    // Turns until both slots have their clips.
    bool slotsBuilt(const PuzzleContentView& album) {
        // Asks holder 1 only, so it needs an album of at least two puzzles.
        return until([&] {
            advance(0.05);
            auto* second = slot(album, 1);
            return second && dynamic_cast<PuzzleSlotView*>(second)->rootClip();
        });
    }
    // The text reads collected/total, such as "1/2" once one of two puzzles is collected.
    static std::string progress(const PuzzleContentView& album) {
        auto* panel =
            dynamic_cast<pd::DisplayObjectContainer*>(album.rootClip()->getChildByName("panel_progress"));
        return dynamic_cast<UITextField*>(panel->getChildByName("progress_txt"))->text();
    }
};

// The demo's two puzzles on one page; each slot follows its puzzle as it changes.
TEST_F(PuzzleAlbumTest, SlotsShowTheirPuzzlesStateAndFollowItWhileTheAlbumIsOpen) {
    own({1});
    const auto album = openAlbum();
    ASSERT_TRUE(album);
    ASSERT_TRUE(slotsBuilt(*album));
    EXPECT_EQ(slot(*album, 0)->name(), "puzzle_1");
    EXPECT_EQ(slot(*album, 1)->name(), "puzzle_2");
    EXPECT_EQ(slot(*album, 2), nullptr);
    // Two puzzles fit on one page, so there is nothing to scroll to on either side.
    EXPECT_FALSE(album->rootClip()->getChildByName("skroll_l")->visible());
    EXPECT_FALSE(album->rootClip()->getChildByName("skroll_r")->visible());
    EXPECT_EQ(progress(*album), "0/2");
    // These pointers are used again after the puzzles change, so the slots have to be updated in
    // place and not replaced.
    auto* harbour = slot(*album, 0);
    auto* stars = slot(*album, 1);
    EXPECT_FALSE(part(harbour, "puzzle", "request_panel")->visible()) << "unlocked by its first piece";
    EXPECT_TRUE(part(stars, "puzzle", "request_panel")->visible());
    EXPECT_EQ(dynamic_cast<UITextField*>(part(harbour, "puzzle", "count"))->text(), "1/6");

    // No time is advanced between the change and the checks: the slot must follow within the call
    // itself.
    puzzles()->unlockPuzzle("puzzle_2");
    EXPECT_FALSE(part(stars, "puzzle", "request_panel")->visible());
    puzzles()->collectPuzzle("puzzle_2");
    EXPECT_TRUE(part(stars, "puzzle_gold")->visible());
    EXPECT_FALSE(part(stars, "puzzle")->visible());
    // A change to one puzzle must leave the other slot as it was.
    EXPECT_FALSE(part(harbour, "puzzle_gold")->visible());
    EXPECT_EQ(progress(*album), "1/2");
}

// The close button resets the puzzle tutorial; a slot leaves for its puzzle without.
TEST_F(PuzzleAlbumTest, TheCloseButtonResetsTheTutorialAndASlotOpensItsPuzzleWithout) {
    own({1});
    auto album = openAlbum();
    click(button(*album, "btn_close"));
    ASSERT_TRUE(gone(album));
    // Reading also empties the list, so the last check of this test covers only leaving through a
    // slot.
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"reset puzzle_tutor"});

    album = openAlbum();
    ASSERT_TRUE(slotsBuilt(*album));
    auto* stars = slot(*album, 1);
    // Taps the middle of the target: bounds with x = 100 and width = 50 give 125. Down and up each
    // get a frame of their own, as with a real touch.
    const auto touchOn = [this](pd::DisplayObject* target) {
        const auto bounds = target->getBounds(nullptr);
        for (auto phase :
             {platform::runtime::PointerEvent::Phase::Down, platform::runtime::PointerEvent::Phase::Up}) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, bounds.x + bounds.width / 2,
                                                                bounds.y + bounds.height / 2});
            display.advanceTime(1.0 / 60);
        }
    };
    // No piece of puzzle_2 is owned, so it is still locked; the tap must leave the album open.
    touchOn(part(stars, "puzzle", "back"));
    EXPECT_TRUE(windows->windowActive(album)) << "a locked puzzle opens nothing";
    touchOn(part(slot(*album, 0), "puzzle", "back"));
    EXPECT_FALSE(windows->windowActive(album));
    EXPECT_TRUE(shown<PuzzleWindowView>());
    EXPECT_TRUE(takeHeard().empty());
}

// Asked for in a play room, the album waits for the map.
TEST_F(PuzzleAlbumTest, AskedInAPlayRoomTheAlbumWaitsForTheMap) {
    own({1});
    enterLocation(LocationType::PLAY_ROOM);
    const auto album = std::make_shared<PuzzleContentView>();
    windows->addWindow(album);
    // Gives the queue time to show the album, so that its absence means waiting and not merely
    // slowness.
    advance(1);
    EXPECT_FALSE(windows->windowActive(album));
    enterLocation(LocationType::MAP);
    EXPECT_TRUE(shown<PuzzleContentView>());
}

}  // namespace
