/*
 * Starts the real application on the start-up fixture and dispatches show-me-how notifications
 * through the application's own injector. The effects are read from the mapped state object, from
 * a listener on scroll requests and from the log. The steps share one game, so a hide is
 * dispatched between them to bring the active flag back to false before the next step has to raise
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../asset/common/RecordFixtures.h"
#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/KestrovaMobile.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/notify/NtfDisplayObjectsForShowMeHowObtained.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/root/StartupFixture.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/targetRequest/DisplayTargetRequest.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

using namespace game;

namespace {

// The fixture comes first because the application is built on its runtime. The loop turns once
// before a test asks the display core for its injector.
struct StartedGame {
    test::StartupFixture run;
    KestrovaMobile application{run.runtime()};

    StartedGame() { run.loop.turn(); }
    platform::mvc::Injector& injector() { return application.root().displayCore()->context().injector(); }
};

}  // namespace

// The game itself, not a test's fixture, runs each show-me-how command on its notification.
TEST(ShowMeHowWiring, TheGameRunsEachCommandOnItsNotification) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<ShowMeHowState>());
    const auto state = in.getInstance<ShowMeHowState>();
    std::vector<std::string> scrolled;
    // Declared after `scrolled`, so the connection is released before the vector it writes to. A
    // null marker is recorded as "-", which lets the null dispatch below pass through without a
    // dereference.
    const platform::mvc::ScopedConnection listening = in.getInstance<NtfScrollToMapViewItemRequested>()->add(
        [&scrolled](const std::shared_ptr<platform::display::DisplayObject>& marker) {
            scrolled.push_back(marker ? marker->name() : "-");
        });

    in.getInstance<NtfScrollToMapViewItemRequested>()->dispatch(nullptr);
    EXPECT_TRUE(state->active()) << "a scroll activates";
    in.getInstance<NtfShowMeHowHide>()->dispatch();
    EXPECT_FALSE(state->active()) << "the hide deactivates";
    in.getInstance<NtfShowMeHowElementUI>()->dispatch(nullptr);
    EXPECT_TRUE(state->active()) << "an element activates";
    in.getInstance<NtfShowMeHowHide>()->dispatch();

    // The pointer effect scrolls to the marker of each pin among the results, nothing else.
    auto marker = std::make_shared<platform::display::Sprite>();
    marker->setName("pier");
    auto other = std::make_shared<platform::display::Sprite>();
    other->setName("not a pin");
    // Only the second result is a pin view. The expected scroll carries the marker inside it,
    // hence the name "pier", and the plain sprite must leave no entry.
    const auto found = std::make_shared<DisplayTargetRequest>(
        IDisplayTargetRequest::Params{},
        IDisplayTargetRequest::Results{other, std::make_shared<PinPlacementView>(nullptr, marker)});
    // Removes the "-" left by the null scroll, so the comparison sees only what the next dispatch
    // causes.
    scrolled.clear();
    in.getInstance<NtfDisplayObjectsForShowMeHowObtained>()->dispatch(found, nullptr);
    EXPECT_EQ(scrolled, std::vector<std::string>{"pier"});
    in.getInstance<NtfShowMeHowHide>()->dispatch();

    // A request creates the guide, which resolves and logs, then activates.
    const platform::core::Value entry = recordtest::json(
        R"({"name": "t1", "type": "room", "roomID": "pier", "stepShowMeHow": {"type": "location"}})");
    const auto task = QuestTaskType::ROOM.createAssetInstance(recordtest::scope("case_1"), entry, {},
                                                              platform::core::Value());
    // Set beforehand so that the empty value checked at the end shows that the request cleared it.
    state->setShowCraftItem("bp_lens");
    std::vector<std::string> lines;
    const platform::core::LogLevel level = platform::core::Log::level();
    platform::core::Log::setLevel(platform::core::LogLevel::Info);
    // The sink and the level are static state that outlives this test, and the sink refers to the
    // local `lines`. Both are therefore put back right after the dispatch, before the checks.
    platform::core::Log::setSink(
        [&lines](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    in.getInstance<NtfShowMeHowRequested>()->dispatch(task, nullptr);
    platform::core::Log::setSink({});
    platform::core::Log::setLevel(level);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "show-me-how: location pier -> nothing"), lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_EQ(state->showCraftItem(), std::nullopt);
    EXPECT_TRUE(state->active());
}
