#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/model/location/GameLocation.h"
#include "game/model/minigame/DefaultMinigameController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfStartMinigame.h"
#include "game/view/minigames/MinigameHexagonFixture.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/mvc/Injector.h"

using namespace game;
using minigametest::MinigameHexagonFixture;
using Point = MinigameHexagonBoard::Point;

namespace {

struct MinigameHexagonTest : MinigameHexagonFixture {
    std::vector<bool> reports;
    std::vector<platform::mvc::ScopedConnection> notes;

    void SetUp() override {
        MinigameHexagonFixture::SetUp();
        if (HasFatalFailure()) return;
        location("pier", true);
        notes.push_back(
            in.getInstance<NtfMiniGameComplited>()->add([this](bool counts) { reports.push_back(counts); }));
    }
    void TearDown() override {
        notes.clear();
        MinigameHexagonFixture::TearDown();
    }
    std::shared_ptr<MinigameScreenView> minigameScreen() {
        return std::dynamic_pointer_cast<MinigameScreenView>(app->activeScreen());
    }
    std::shared_ptr<DefaultMinigameController> controller() {
        return std::dynamic_pointer_cast<DefaultMinigameController>(in.getInstance<RoomController>());
    }
    void startBoard() {
        in.getInstance<NtfStartMinigame>()->dispatch();
        play(0.5);
    }
    int32_t standingHome() const {
        const auto board = tiles();
        int32_t home = 0;
        for (size_t i = 0; i < board->board().size(); ++i)
            home += board->position(i) == board->board().tile(i).home ? 1 : 0;
        return home;
    }
};

// The pier's level-1 picture: seven tiles lying whole at home, the counter hidden and the
// start button shown; the clock waits. Start shuffles them over their own places; once
// they land the clock runs, the tiles take touches, the misplaced ones are grey and the
// counter shows the tiles home over 7. The power-ups home them one at a time; the last
// brings the completion: reported once and, on a picture no task asks for, as not counting.
TEST_F(MinigameHexagonTest, TheShuffledPictureIsBroughtHomeAndCompletesOnce) {
    openSquare();
    ASSERT_FALSE(HasFatalFailure());
    const auto board = tiles();
    ASSERT_EQ(board->board().size(), 7u);
    EXPECT_EQ(score()->minigameItemsAll, 7);
    EXPECT_EQ(score()->minigameItemsFound, 0);
    const auto panel = in.getInstance<RoomTopMenuView>();
    EXPECT_TRUE(panel->btnStart()->visible());
    EXPECT_FALSE(panel->scorePanel()->visible()) << "the counter waits for the start";
    EXPECT_EQ(standingHome(), 7);
    for (const auto& hex : board->hexagons()) {
        EXPECT_FALSE(hex->touchable()) << hex->name();
        EXPECT_FALSE(hex->filter()) << hex->name();
    }
    ASSERT_TRUE(controller());
    EXPECT_FALSE(controller()->started());
    in.getInstance<NtfHexagonItemMach>()->dispatch();
    play(0.5);
    EXPECT_EQ(standingHome(), 7) << "a power-up before the start moves nothing";

    startBoard();
    EXPECT_TRUE(controller()->started());
    const int32_t home = standingHome();
    EXPECT_LT(home, 7);
    EXPECT_EQ(score()->minigameItemsFound, home);
    for (size_t i = 0; i < board->board().size(); ++i) {
        const auto& hex = board->hexagons()[i];
        EXPECT_TRUE(hex->touchable()) << hex->name();
        EXPECT_EQ(hex->filter() != nullptr, board->position(i) != board->board().tile(i).home) << hex->name();
    }

    for (int use = 0; use < 7 && score()->minigameItemsFound < 7; ++use) {
        in.getInstance<NtfHexagonItemMach>()->dispatch();
        play(0.4);
    }
    EXPECT_EQ(score()->minigameItemsFound, 7);
    EXPECT_EQ(standingHome(), 7);
    EXPECT_TRUE(reports.empty()) << "the flash comes first";
    play(1.0);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "the pier's picture does not count for a task";
    EXPECT_FALSE(panel->touchable()) << "the control panel stops taking touches";
    for (const auto& hex : board->hexagons()) {
        EXPECT_FALSE(hex->touchable()) << hex->name();
        EXPECT_FALSE(hex->filter()) << hex->name();
    }
    in.getInstance<NtfHexagonItemMach>()->dispatch();
    play(1.0);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "once";
}

// Dragged over another tile's place, the held tile takes it as soon as it is nearer to it
// than to any other place, and the other glides into the vacated place; released, it goes
// to the place it holds. The home marks follow the tiles.
TEST_F(MinigameHexagonTest, ADraggedTileTradesPlacesAndGoesToTheHeldPlaceOnRelease) {
    openSquare();
    ASSERT_FALSE(HasFatalFailure());
    startBoard();
    const auto board = tiles();
    const size_t held = 0;
    const Point start = board->board().placeOf(held);
    // The tile whose place lies farthest from the held one's.
    size_t other = 1;
    for (size_t i = 1; i < board->board().size(); ++i) {
        const auto far = [&](size_t t) {
            const Point p = board->board().placeOf(t);
            return (p.x - start.x) * (p.x - start.x) + (p.y - start.y) * (p.y - start.y);
        };
        if (far(i) > far(other)) other = i;
    }
    const Point target = board->board().placeOf(other);
    const auto& hex = board->hexagons()[held];
    const platform::display::Point corner = board->level()->localToGlobal({target.x, target.y});
    const platform::display::Point finger{corner.x + hex->width() / 2, corner.y + hex->height() / 2};
    for (int step = 0; step < 20 && board->board().placeOf(held) != target; ++step) {
        board->drag(held, finger.x, finger.y);
        play(0.05);
    }
    EXPECT_EQ(board->board().placeOf(held), target);
    EXPECT_EQ(board->board().placeOf(other), start) << "the other tile takes the vacated place";
    board->release(held);
    play(0.5);
    EXPECT_EQ(board->position(held), target);
    EXPECT_EQ(board->position(other), start);
    for (const size_t tile : {held, other})
        EXPECT_EQ(board->board().homes()[tile].checked,
                  board->position(tile) == board->board().tile(tile).home);
    EXPECT_EQ(board->board().found(), standingHome())
        << "the home marks follow; the counter waits for a tile home";
}

// Paused, the game is blurred, takes no touches, its tiles stand and it is muted; resume
// gives back the volume it had, not full volume.
TEST_F(MinigameHexagonTest, PauseFreezesTheTilesAndResumeGivesBackTheVolume) {
    openSquare();
    ASSERT_FALSE(HasFatalFailure());
    audio->setVolume(0.4);
    in.getInstance<NtfStartMinigame>()->dispatch();
    play(0.1);
    const auto board = tiles();
    const Point midway = board->position(0);
    in.getInstance<NtfPlayRoomScorePaused>()->dispatch();
    EXPECT_DOUBLE_EQ(audio->volume(), 0);
    play(1.0);
    EXPECT_EQ(board->position(0), midway) << "the shuffle stands";
    in.getInstance<NtfPlayRoomScoreResumed>()->dispatch();
    EXPECT_DOUBLE_EQ(audio->volume(), 0.4);
    play(0.5);
    EXPECT_EQ(board->position(0), board->board().placeOf(0));
}

// A board that cannot be shown closes the room with its energy back, logged with why:
// a back pack that is no pack, or no picture to show at all.
TEST_F(MinigameHexagonTest, ABoardThatCannotBeBuiltClosesTheRoomWithTheEnergyBack) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* logged;
    };
    for (const Case& c : std::vector<Case>{
             {"a broken back pack",
              [this] { write(dir / "storage/common/minigames/minigame_hexagon_back.zip", "not a zip"); },
              "minigame_hexagon_back.zip"},
             {"no active location with a picture",
              [this] {
                  for (const auto& made : locations) made->activate(false);
              },
              "no picture"},
         }) {
        c.spoil();
        std::vector<std::string> lines;
        platform::core::Log::setSink(
            [&lines](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
        enterLocation(LocationType::MAP);
        const auto health = in.getInstance<UserHealth>();
        const int32_t before = health->health();
        in.getInstance<NtfMinigameOpen>()->dispatch(squareRoom);
        const bool closed = until([&] {
            play(0.1);
            return !in.hasMapping<RoomController>() && !lines.empty();
        });
        platform::core::Log::setSink({});
        EXPECT_TRUE(closed) << c.what;
        EXPECT_EQ(health->health(), before) << c.what;
        EXPECT_FALSE(tiles()) << c.what;
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
            return line.find("hexagon game harbour_square_hexagon") != std::string::npos &&
                   line.find(c.logged) != std::string::npos;
        })) << c.what;
    }
}

}  // namespace
