#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/model/minigame/MinigamePairBoard.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using namespace game;
using Names = std::vector<std::string>;
using State = MinigamePairBoard::State;

namespace {

// A board of six pairs dealt in a known order, with what it asks of its view recorded.
struct PairBoardTest : ::testing::Test {
    Names heard;
    std::vector<std::pair<int32_t, int32_t>> progress;
    int completed = 0;
    MinigamePairBoard board{
        {"anchor", "fish", "boat", "lighthouse", "buoy", "shell"},
        MinigamePairBoard::Listener{
            [this](const MinigamePairBoard::Box& box) {
                heard.push_back(box.name + " " + MinigamePairBoard::sequence(box.state));
            },
            [this](const std::string& sound) { heard.push_back(sound.substr(sound.rfind('/') + 1)); },
            [this](int32_t found, int32_t all) { progress.emplace_back(found, all); },
            [this] { ++completed; }}};

    Names take() { return std::exchange(heard, {}); }
    State state(const std::string& name) const { return board.box(name)->state; }
    // The player opens a box and its open sequence runs to its end.
    void open(const std::string& name) {
        board.tap(name);
        board.sequenceEnded(name);
    }
    // Every box plays its current sequence to the end, again until nothing moves.
    void settle() {
        for (int round = 0; round < 4; ++round)
            for (const auto& box : board.boxes()) board.sequenceEnded(box.name);
    }
};

}  // namespace

TEST_F(PairBoardTest, TwelveBoxesAreSixPairsNamedAfterTheirPictures) {
    EXPECT_EQ(board.all(), 6);
    EXPECT_EQ(board.found(), 0);
    EXPECT_EQ(board.openCount(), 0);
    ASSERT_EQ(board.boxes().size(), 12u);
    EXPECT_EQ(board.boxes()[0].name, "anchor1");
    EXPECT_EQ(board.boxes()[1].name, "anchor2");
    EXPECT_EQ(board.boxes()[11].name, "shell2");
    EXPECT_EQ(board.itemsInStack(), (Names{"anchor", "fish", "boat", "lighthouse", "buoy", "shell"}));
}

// Equal pictures: both boxes match with the match sound once each, the pair counts once;
// different ones play their mismatch, the mismatch sound, close, and the close sound.
TEST_F(PairBoardTest, EqualPicturesMatchAndDifferentOnesCloseAgain) {
    open("anchor1");
    open("anchor2");
    EXPECT_EQ(take(),
              (Names{"BoxOpen.mp3", "anchor1 open", "anchor1 opened", "BoxOpen.mp3", "anchor2 open",
                     "anchor2 opened", "BoxMatch.mp3", "anchor1 mach", "BoxMatch.mp3", "anchor2 mach"}));
    EXPECT_EQ(board.found(), 1);
    EXPECT_EQ(progress.back(), std::make_pair(1, 6));
    EXPECT_FALSE(board.box("anchor1")->touchable);
    settle();
    board.tap("anchor1");
    EXPECT_TRUE(take().empty()) << "a matched box takes no taps";

    open("fish1");
    open("boat1");
    EXPECT_EQ(take(), (Names{"BoxOpen.mp3", "fish1 open", "fish1 opened", "BoxOpen.mp3", "boat1 open",
                             "boat1 opened", "fish1 missmach", "boat1 missmach"}));
    board.sequenceEnded("fish1");
    board.sequenceEnded("fish1");
    EXPECT_EQ(take(), (Names{"BoxMissmatch.mp3", "fish1 close", "BoxClose.mp3", "fish1 closed"}));
    EXPECT_EQ(board.found(), 1);
    EXPECT_FALSE(board.box("fish1")->selected);
}

// A third box cannot open while two of the player's are open, opening, mismatching or
// closing; it can once one has finished closing or matching. Taps never push the count
// past two and every box lowers it once.
TEST_F(PairBoardTest, NeverMoreThanTwoOfThePlayersBoxesAreOpen) {
    board.tap("fish1");
    board.tap("boat1");
    EXPECT_EQ(board.openCount(), 2);
    board.tap("buoy1");
    EXPECT_EQ(state("buoy1"), State::CLOSED) << "both still opening";
    // fish1 opens first and meets boat1 still opening: fish1 mismatches, boat1 opens on
    // and waits for a new partner.
    board.sequenceEnded("fish1");
    board.sequenceEnded("boat1");
    EXPECT_EQ(state("fish1"), State::MISSMACH);
    EXPECT_EQ(state("boat1"), State::OPENED);
    board.tap("buoy1");
    EXPECT_EQ(state("buoy1"), State::CLOSED) << "one mismatching, one open";
    board.sequenceEnded("fish1");
    board.tap("buoy1");
    EXPECT_EQ(state("buoy1"), State::CLOSED) << "one closing";
    board.sequenceEnded("fish1");
    EXPECT_EQ(board.openCount(), 1);
    board.sequenceEnded("fish1");
    EXPECT_EQ(board.openCount(), 1) << "an ended sequence reported twice counts once";
    board.tap("buoy1");
    EXPECT_EQ(state("buoy1"), State::OPEN);
    EXPECT_EQ(board.openCount(), 2);
    settle();
    EXPECT_EQ(state("boat1"), State::CLOSED) << "buoy1 was boat1's new partner";
    EXPECT_EQ(state("buoy1"), State::CLOSED);
    EXPECT_EQ(board.openCount(), 0);

    // A match releases each box once, when its match animation ends.
    open("buoy1");
    open("buoy2");
    EXPECT_EQ(board.openCount(), 2);
    board.sequenceEnded("buoy1");
    EXPECT_EQ(board.openCount(), 1);
    board.sequenceEnded("buoy2");
    board.sequenceEnded("buoy2");
    EXPECT_EQ(board.openCount(), 0);
}

// Tapping an open box that has no partner yet closes it again.
TEST_F(PairBoardTest, TappingALoneOpenBoxClosesIt) {
    open("shell1");
    board.tap("shell1");
    EXPECT_EQ(state("shell1"), State::CLOSE);
    board.sequenceEnded("shell1");
    EXPECT_EQ(state("shell1"), State::CLOSED);
    EXPECT_EQ(board.openCount(), 0);
}

// Power-ups match the pairs in dealing order without entering the open-box count; after
// the last pair one only resends the progress.
TEST_F(PairBoardTest, PowerUpsMatchInDealingOrderAndTheLastMatchCompletesOnce) {
    open("anchor1");
    open("anchor2");
    settle();
    open("boat1");
    open("boat2");
    settle();
    open("shell1");
    EXPECT_EQ(board.itemsInStack(), (Names{"fish", "lighthouse", "buoy", "shell"}));
    take();
    board.powerUpMatch();
    EXPECT_EQ(take(), (Names{"fish1 open", "fish2 open"})) << "the first dealt pair left";
    EXPECT_EQ(board.found(), 3);
    board.sequenceEnded("fish1");
    board.sequenceEnded("fish1");
    EXPECT_EQ(state("fish1"), State::MACH);
    // The open shell and the power-up's shell pair.
    board.powerUpMatch();
    board.powerUpMatch();
    EXPECT_EQ(state("shell1"), State::OPENED) << "not yet";
    board.powerUpMatch();
    EXPECT_EQ(state("shell1"), State::MACH);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(board.complete());
    settle();
    EXPECT_EQ(board.openCount(), 0);
    const auto sent = progress.size();
    take();
    board.powerUpMatch();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(take().empty());
    ASSERT_EQ(progress.size(), sent + 1);
    EXPECT_EQ(progress.back(), std::make_pair(6, 6));
}

TEST_F(PairBoardTest, APausedBoardTakesNoTaps) {
    board.setPaused(true);
    board.tap("anchor1");
    EXPECT_EQ(state("anchor1"), State::CLOSED);
    EXPECT_EQ(board.openCount(), 0);
    board.setPaused(false);
    board.tap("anchor1");
    EXPECT_EQ(state("anchor1"), State::OPEN);
}

// The deal takes distinct pictures in random order, one a pair; a layout that cannot be
// dealt is refused with its reason.
TEST(PairBoardDealTest, PicturesAndPacksAreDrawnFromWhatThereIs) {
    platform::core::Random random(7);
    const Names pack{"anchor", "fish", "boat", "lighthouse", "buoy", "shell"};
    std::set<Names> orders;
    for (int i = 0; i < 20; ++i) {
        const Names dealt = MinigamePairBoard::drawPictures(8, pack, random);
        ASSERT_EQ(dealt.size(), 4u);
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 4u);
        orders.insert(dealt);
    }
    EXPECT_GT(orders.size(), 1u);
    const struct {
        size_t boxes;
        size_t pictures;
        const char* why;
    } bad[] = {{11, 6, "11 boxes"}, {0, 6, "0 boxes"}, {14, 6, "the pack has 6"}};
    for (const auto& c : bad) {
        try {
            MinigamePairBoard::drawPictures(c.boxes, Names(pack.begin(), pack.begin() + c.pictures), random);
            ADD_FAILURE() << c.why;
        } catch (const platform::core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(MinigamePairBoard::drawPack({"a.zip", "b.zip"}, random));
    EXPECT_EQ(drawn, (std::set<std::string>{"a.zip", "b.zip"}));
    EXPECT_THROW(MinigamePairBoard::drawPack({}, random), platform::core::Error);
}
