/*
 * Exercises the show-me-how guide end to end: a task record goes in through `request`, and the
 * outcome is read from the fixture's `seen` lines, the open windows, the guide's state and its
 * log. A task may lead to a map pin, to an announced element, to a window for a piece that cannot
 * be found, or to nothing. Locations start closed, so a test opens the ones it needs before it
 * asks. Tests that ask more than once clear `seen` between requests, because the lines accumulate.
 */
#include <gtest/gtest.h>

#include "ShowMeHowFixture.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/screens/LocationType.h"
#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/view/map/PinPlacementView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace game;
using showmehowtest::ShowMeHowFixture;
using showmehowtest::Strings;

namespace {

// The room and the object to show are both the pier, so whether this resolves depends on the
// location passed along with the task: with the pier it finds a pin, with null it finds nothing.
const char* const PIER_TASK =
    R"({"name": "t1", "type": "room", "roomID": "pier", "stepShowMeHow": {"type": "location", "idObjectToShow": "pier"}})";
// Names no room, so the guide has to search the open locations for one that drops the puzzle's
// piece.
const char* const PIECE_TASK =
    R"({"name": "t4", "type": "puzzlePiece", "puzzleID": "jigsaw", "stepShowMeHow": {"type": "puzzle_piece"}})";

// The log lines written while `run` runs.
Strings logged(const std::function<void()>& run) {
    Strings lines;
    // Level and sink belong to the whole process. The old level is kept so that it can be put back
    // for the tests that run later.
    const platform::core::LogLevel level = platform::core::Log::level();
    platform::core::Log::setLevel(platform::core::LogLevel::Info);
    // The sink holds a reference to the local `lines`, so it must be taken out again before this
    // function returns.
    platform::core::Log::setSink(
        [&lines](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    run();
    platform::core::Log::setSink({});
    platform::core::Log::setLevel(level);
    return lines;
}

// Matches a substring, so whatever the logger puts around the message does not matter.
bool has(const Strings& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// Nothing answers the request (the map's views are not there), yet the seeded pin is found:
// the map scrolls to the pier's marker and the guidance shows until it is hidden.
TEST_F(ShowMeHowFixture, ALocatedTaskScrollsTheMapToItsPinWithoutAnyHandler) {
    open({"pier"});
    const Strings lines = logged([this] { request(task(PIER_TASK), location("pier")); });
    // The order matters: the request goes out first, and the scroll comes only after it, from the
    // pin that was found without an answer.
    EXPECT_EQ(seen, (Strings{"request pier", "scroll pier", "obtained pier"}));
    ASSERT_EQ(requests.size(), 1u);
    // The cast yields null for a result of another type, which the next assertion turns into a
    // failure before the pin is used.
    const auto* pin = dynamic_cast<const PinPlacementView*>(requests.front()->requestResults().front().get());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->location(), location("pier"));
    // The parameter accepts a pin of the same room only.
    const auto& param = requests.front()->requestParams().front();
    // A new view, not the one found above, so acceptance rests on the room and not on the identity
    // of the pin. The shared pointers keep both views alive while the raw pointers are tested.
    const auto samePin = std::make_shared<PinPlacementView>(location("pier"));
    const auto otherPin = std::make_shared<PinPlacementView>(location("cellar"));
    EXPECT_TRUE(param->isTrue(DisplayTargetCandidate(static_cast<const PinPlacementView*>(samePin.get()))));
    EXPECT_FALSE(param->isTrue(DisplayTargetCandidate(static_cast<const PinPlacementView*>(otherPin.get()))));
    EXPECT_TRUE(state()->active());
    EXPECT_TRUE(has(lines, "show-me-how: location pier -> pin pier")) << ::testing::PrintToString(lines);

    // As the quest window does: the hide follows at once, and the guidance is over.
    in.getInstance<NtfShowMeHowHide>()->dispatch();
    EXPECT_FALSE(state()->active());
}

// Four ways to end with nothing: a location task without its location, a collections step, a piece
// step on a task that is not about a piece, and a task with no step at all. The request is still
// dispatched, with no targets, and the log names the kind and the room, which stays blank for the
// collection.
TEST_F(ShowMeHowFixture, WhatResolvesToNothingShowsNothing) {
    open({"pier"});
    const struct {
        const char* entry;
        bool located;
        const char* line;
    } rows[] = {
        {PIER_TASK, false, "show-me-how: location pier -> nothing"},
        {R"({"name": "t", "type": "collection", "stepShowMeHow": {"type": "collections"}})", true,
         "show-me-how: collections  -> nothing"},
        {R"({"name": "t", "type": "room", "roomID": "pier", "stepShowMeHow": {"type": "puzzle_piece"}})",
         false, "show-me-how: puzzle_piece pier -> nothing"},
        {R"({"name": "t", "type": "room", "roomID": "pier"})", true, "show-me-how: none pier -> nothing"},
    };
    for (const auto& row : rows) {
        // Without this the lines of the earlier rows would still be there and the exact comparison
        // would fail from the second row on.
        seen.clear();
        const Strings lines =
            logged([&] { request(task(row.entry), row.located ? location("pier") : nullptr); });
        EXPECT_EQ(seen, Strings{"request"}) << row.entry;
        EXPECT_TRUE(has(lines, row.line)) << ::testing::PrintToString(lines);
    }
    EXPECT_TRUE(windows->windowsStack().empty());
}

// Here the element is announced before the request, the reverse of a located task, where the
// scroll follows the request. The element line carries the id of the task record (t2), while the
// request carries the object to show (harbour_shells). The snetchen row requests no target
// although its step names one.
TEST_F(ShowMeHowFixture, HudAndExchangeKindsAnnounceTheirElement) {
    const struct {
        const char* entry;
        Strings seen;
    } rows[] = {
        {R"({"name": "t2", "type": "collection", "collectionID": "shells",
             "stepShowMeHow": {"type": "collection", "idObjectToShow": "harbour_shells"}})",
         {"element t2", "request harbour_shells"}},
        {R"({"name": "t7", "type": "puzzle", "puzzleID": "jigsaw",
             "stepShowMeHow": {"type": "puzzle", "idObjectToShow": "jigsaw"}})",
         {"element t7", "request jigsaw"}},
        {R"({"name": "t3", "type": "snetchen", "snetchenName": "oleg",
             "stepShowMeHow": {"type": "snetchen", "idObjectToShow": "fisherman_stall"}})",
         {"element t3", "request"}},
    };
    for (const auto& row : rows) {
        seen.clear();
        // The previous row left the guidance active. Switching it off first proves that this row's
        // request switched it on.
        state()->setActive(false);
        request(task(row.entry));
        EXPECT_EQ(seen, row.seen) << row.entry;
        EXPECT_TRUE(state()->active()) << row.entry;
    }
}

TEST_F(ShowMeHowFixture, ThePieceSearchScrollsOnTheMapAndOpensTheMapElsewhere) {
    // Three of the four open places drop the piece, but only the pier may be chosen: the cellar
    // drops nothing, and the other two are a laboratory and a trade place. With a single candidate
    // the expected pin is certain.
    open({"pier", "lab_1", "craft_desk", "cellar"});
    const Strings lines = logged([this] { request(task(PIECE_TASK)); });
    EXPECT_EQ(seen, (Strings{"scroll pier", "request"})) << "laboratories and trade places never count";
    EXPECT_TRUE(has(lines, "show-me-how: puzzle_piece  -> pin pier"));

    seen.clear();
    // Away from the map there is nothing to scroll, so the guide has to queue the map screen and
    // hand the pin over with it.
    enter(LocationType::PLAYER_ROOM);
    std::shared_ptr<PinPlacementView> placed;
    // The connection is stored in the fixture's list, so the listener stays connected after this
    // statement. It picks the pin out of the data that travels with the queued screen.
    listening.push_back(screen->addScreen().add(
        [&placed](const ScreenQueue::Item&, const ScreenData& clip, const ScreenQueue::Callback&) {
            placed = clip.object<PinPlacementView>();
        }));
    request(task(PIECE_TASK));
    EXPECT_EQ(seen, Strings{"request"}) << "the map scrolls once it is in";
    EXPECT_EQ(screen->nextScreenType(), LocationType::MAP);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->location(), location("pier"));
    EXPECT_EQ(placed->placeClip(), location("pier")->placeClip());
}

TEST_F(ShowMeHowFixture, APieceNoOpenRoomDropsOpensTheNotFoundWindow) {
    // The first round has only places that drop the piece but never count, the second has nothing
    // open. Both must end in the same window.
    for (const Strings& opened : {Strings{"lab_1", "craft_desk"}, Strings{}}) {
        // Locations opened in one round stay open, so each round closes them all before opening
        // its own.
        for (const auto& each : current()->locations()) each->activate(false);
        open(opened);
        seen.clear();
        request(task(PIECE_TASK));
        EXPECT_EQ(seen, (Strings{"window not_found_item jigsaw_item", "request"})) << opened.size();
        // Takes the window away so that the next round starts without one.
        windows->removeWindow(windows->topWindow());
    }
}

TEST_F(ShowMeHowFixture, ARoomCountsThroughTheAnomalyItCarriesNow) {
    open({"pier", "cellar"});
    const auto piece = task(R"({"name": "t", "type": "puzzlePiece", "puzzleID": "jigsaw_2",
                               "stepShowMeHow": {"type": "puzzle_piece"}})");
    // The first request shows that neither open room drops this piece by itself. Only then does
    // the cellar get its anomaly, so the later success can come from nothing else.
    request(piece);
    EXPECT_EQ(seen.front(), "window not_found_item jigsaw_2_item");
    windows->removeWindow(windows->topWindow());
    current()->getRoom("cellar")->setGameAnomaly(&AnomalyStack::FLIP);
    // The fixed seed makes the ten rounds repeatable. Repeating them checks that the cellar is
    // found each time, not just by a lucky draw.
    in.getInstance<platform::core::Random>()->seed(3);
    for (int i = 0; i < 10; ++i) {
        seen.clear();
        request(piece);
        EXPECT_EQ(seen, (Strings{"scroll cellar", "request"}));
    }
}

TEST_F(ShowMeHowFixture, EveryNewGuideDropsTheLaboratorysPendingItem) {
    // The item is set before the request, so the empty value afterwards shows that the guide
    // cleared it.
    state()->setShowCraftItem("bp_tide_chart");
    request(task(R"({"name": "t", "type": "craft", "roomID": "harbour_lab", "target": "bp_tide_chart",
                    "stepShowMeHow": {"type": "research", "idObjectToShow": "bp_tide_chart"}})"));
    EXPECT_EQ(state()->showCraftItem(), std::nullopt);
    state()->setShowCraftItem("lens");
    // Neither name equals "lens", so the take fails and must leave the item in place; the next
    // call, whose first name matches, still finds it.
    EXPECT_FALSE(state()->takeShowCraftItem("glass", "bp_glass"));
    EXPECT_TRUE(state()->takeShowCraftItem("lens", "bp_lens"));
    EXPECT_EQ(state()->showCraftItem(), std::nullopt) << "one card points at it once";
}
