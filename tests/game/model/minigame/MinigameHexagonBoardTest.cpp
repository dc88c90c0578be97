#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/model/minigame/MinigameHexagonBoard.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using game::MinigameHexagonBoard;
using Check = MinigameHexagonBoard::Check;
using Point = MinigameHexagonBoard::Point;

namespace {

// Three tiles in a row, 100 apart.
MinigameHexagonBoard row() {
    return MinigameHexagonBoard({{"a", {0, 0}}, {"b", {100, 0}}, {"c", {200, 0}}});
}

// A started board whose places are the homes in the given order (place i holds tile i).
// The seed is searched so that the shuffle gives that order.
MinigameHexagonBoard startedAs(const std::vector<size_t>& order) {
    for (uint64_t seed = 1; seed < 10000; ++seed) {
        MinigameHexagonBoard board = row();
        platform::core::Random random(seed);
        board.start(random);
        bool same = true;
        for (size_t i = 0; i < order.size(); ++i)
            same = same && board.placeOf(i) == board.tile(order[i]).home;
        if (same) return board;
    }
    ADD_FAILURE() << "no seed gives that order";
    return row();
}

}  // namespace

TEST(MinigameHexagonBoardTest, ABoardNeedsTilesWithDistinctNames) {
    struct Case {
        const char* what;
        std::vector<MinigameHexagonBoard::Tile> tiles;
        const char* message;
    };
    for (const Case& c :
         std::vector<Case>{{"no tile", {}, "no tiles"},
                           {"a name twice", {{"a", {0, 0}}, {"a", {1, 0}}}, "two tiles named \"a\""},
                           {"no name", {{"", {0, 0}}}, "has no name"}}) {
        try {
            MinigameHexagonBoard board(c.tiles);
            ADD_FAILURE() << c.what;
        } catch (const platform::core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Every order of the places comes out of the shuffle, the unchanged one among them, and
// each is a permutation of the homes; before the start every tile's place is its home.
TEST(MinigameHexagonBoardTest, TheShuffleDealsTheHomesOverThePlacesInAnyOrder) {
    MinigameHexagonBoard unstarted = row();
    EXPECT_FALSE(unstarted.started());
    EXPECT_EQ(unstarted.placeOf(2), (Point{200, 0}));
    EXPECT_EQ(unstarted.found(), 0);

    std::set<std::vector<float>> orders;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        MinigameHexagonBoard board = row();
        platform::core::Random random(seed);
        board.start(random);
        std::vector<float> xs;
        std::multiset<float> seen;
        for (size_t i = 0; i < board.size(); ++i) {
            xs.push_back(board.placeOf(i).x);
            seen.insert(board.placeOf(i).x);
            EXPECT_EQ(board.places()[i].hexName, board.tile(i).name);
        }
        EXPECT_EQ(seen, (std::multiset<float>{0, 100, 200}));
        orders.insert(xs);
        const Point before = board.placeOf(0);
        board.start(random);
        EXPECT_EQ(board.placeOf(0), before) << "a second start changes nothing";
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_TRUE(orders.count({0, 100, 200})) << "the unchanged order is one of them";
}

// The held tile takes the nearest place as soon as it is nearer to it than to any other
// (the first of equal ones); the tile there takes the held tile's former place.
TEST(MinigameHexagonBoardTest, ADraggedTileTradesPlacesWithTheNearestPlace) {
    MinigameHexagonBoard board = startedAs({0, 1, 2});
    EXPECT_EQ(board.dragTo(0, {40, 0}), std::nullopt) << "still nearest its own place";
    EXPECT_EQ(board.dragTo(0, {50, 0}), std::nullopt) << "a tie keeps the first place, its own";
    EXPECT_EQ(board.dragTo(0, {51, 0}), std::optional<size_t>(1));
    EXPECT_EQ(board.placeOf(0), (Point{100, 0}));
    EXPECT_EQ(board.placeOf(1), (Point{0, 0})) << "the other tile goes to the vacated place";
    EXPECT_EQ(board.places()[0].hexName, "b");
    EXPECT_EQ(board.dragTo(0, {190, 5}), std::optional<size_t>(2));
    EXPECT_EQ(board.placeOf(0), (Point{200, 0}));
    EXPECT_EQ(board.placeOf(2), (Point{100, 0}));
    EXPECT_EQ(board.placeOf(1), (Point{0, 0})) << "only the two trade";
}

// Home exactly or not at all; a tile coming home after it looked out of place is an
// arrival (match sound), one that never left is home silently. The count follows the
// checks, and the completion is given once.
TEST(MinigameHexagonBoardTest, HomeChecksCountTheTilesAndCompleteOnce) {
    MinigameHexagonBoard board = startedAs({1, 0, 2});
    EXPECT_EQ(board.check(2, {200, 0}), Check::HOME);
    EXPECT_EQ(board.check(0, {100, 0}), Check::AWAY);
    EXPECT_TRUE(board.grey(0));
    EXPECT_EQ(board.check(1, {0, 0.001f}), Check::AWAY) << "positions compare exactly";
    EXPECT_EQ(board.found(), 1);
    EXPECT_FALSE(board.takeCompletion());

    ASSERT_EQ(board.dragTo(0, {10, 0}), std::optional<size_t>(1));
    EXPECT_EQ(board.check(0, {0, 0}), Check::ARRIVED);
    EXPECT_FALSE(board.grey(0));
    EXPECT_EQ(board.check(0, {0, 0}), Check::HOME) << "a second check is silent";
    EXPECT_EQ(board.check(1, {100, 0}), Check::ARRIVED);
    EXPECT_EQ(board.found(), 3);
    EXPECT_TRUE(board.takeCompletion());
    EXPECT_FALSE(board.takeCompletion()) << "once";

    EXPECT_EQ(board.check(2, {150, 0}), Check::AWAY) << "a tile dragged off after the completion";
    EXPECT_EQ(board.found(), 2);
    EXPECT_EQ(board.check(2, {200, 0}), Check::ARRIVED);
    EXPECT_FALSE(board.takeCompletion()) << "the completion does not come again";
}

// A shuffle that leaves every tile home completes at the first checks.
TEST(MinigameHexagonBoardTest, AShuffleThatLeavesEveryTileHomeCompletes) {
    MinigameHexagonBoard board = startedAs({0, 1, 2});
    for (size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board.check(i, board.placeOf(i)), Check::HOME);
    EXPECT_TRUE(board.takeCompletion());
}

// A power-up homes the first tile out of place and not moving, by a swap with the tile
// standing nearest its home; nothing with every tile home or moving, nothing before start.
TEST(MinigameHexagonBoardTest, APowerUpSwapsTheFirstMisplacedTileHome) {
    MinigameHexagonBoard unstarted = row();
    const auto noCheck = [](size_t) { return Check::AWAY; };
    const auto nowhere = [](size_t) { return Point{}; };
    const auto still = [](size_t) { return false; };
    EXPECT_EQ(unstarted.powerUp(noCheck, nowhere, still), std::nullopt) << "before start";

    MinigameHexagonBoard board = startedAs({2, 0, 1});  // a at 200, b at 0, c at 100
    const auto at = [&board](size_t i) { return board.placeOf(i); };
    const auto check = [&board, &at](size_t i) { return board.check(i, at(i)); };
    std::vector<bool> moving(3, false);
    const auto isMoving = [&moving](size_t i) { return static_cast<bool>(moving[i]); };

    moving = {true, true, true};
    EXPECT_EQ(board.powerUp(check, at, isMoving), std::nullopt) << "every tile moving";
    moving = {true, false, false};
    EXPECT_EQ(board.powerUp(check, at, isMoving), (std::optional<std::pair<size_t, size_t>>({1, 2})))
        << "a is moving, so b goes home, swapped with c, which stands there";
    EXPECT_EQ(board.placeOf(1), (Point{100, 0}));
    EXPECT_EQ(board.placeOf(2), (Point{0, 0}));
    moving = {false, false, false};
    EXPECT_EQ(board.powerUp(check, at, isMoving), (std::optional<std::pair<size_t, size_t>>({0, 2})))
        << "a (at 200) swaps with c, now on a's home";
    EXPECT_EQ(board.placeOf(0), (Point{0, 0}));
    EXPECT_EQ(board.placeOf(2), (Point{200, 0}));
    EXPECT_EQ(board.powerUp(check, at, isMoving), std::nullopt) << "every tile home";
    EXPECT_EQ(board.found(), 3);
}
