/*
 * Checks when a point opens and closes as quests start and end. The fixture starts a story,
 * registers points with a quest trigger, and sends the start and completion notifications by hand.
 * Story quests are compared with the trigger by their number, while a repeated quest reaches a
 * point through the room settings. The outcome is read from active(), from the stored record and
 * from the count of property notices. Stored quest states are set apart from the notifications,
 * because a point made late, or one whose repeated quest ends, looks at the state and not at an
 * event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "../cases/StoryFixture.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/model/snetchen/Snetchen.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/extensions/actor/ActorInjector.h"

using namespace game;
using platform::core::Value;

namespace {

// The story's common data with the repeated quests' room settings: a run in the pier
// belongs to the point "stall"; the warehouse has no point.
std::string commonWithRepeatedRooms() {
    std::string common = storytest::COMMON;
    // The insertion point is the length of this text, so the common data has to begin with exactly
    // these characters. The inserted part ends in a comma because the existing first key follows
    // it.
    const std::string head = R"({"data": {)";
    common.insert(head.size(), R"(
  "repeatedQuestConfig": {"room": [{"room": "pier", "item": "", "count": 0, "snetchen": "stall"},
                                   {"room": "warehouse", "item": "", "count": 0, "snetchen": ""}]},)");
    return common;
}

struct SnetchenTest : storytest::StoryFixture {
    std::vector<std::shared_ptr<Snetchen>> points;
    int notices = 0;
    std::vector<platform::mvc::ScopedConnection> heard;

    void SetUp() override {
        StoryFixture::SetUp();
        // The project data has to be replaced after the base set-up and before startStory(), which
        // starts the story from it.
        project = commonWithRepeatedRooms();
        startStory();
    }
    void TearDown() override {
        // The points are removed and the handlers dropped while the injector and store of the base
        // fixture still stand. The handlers capture this fixture, so they must not outlive it.
        for (const auto& point : points) point->remove();
        heard.clear();
        StoryFixture::TearDown();
    }

    // A registered point with the trigger (status, value), counting its notices.
    std::shared_ptr<Snetchen> point(const std::string& id, const std::string& status,
                                    const std::string& value) {
        auto made = std::make_shared<Snetchen>(std::make_shared<SnetchenAsset>(
            recordtest::scope(),
            recordtest::json(R"({"name": ")" + id +
                             R"(", "char": "anna", "onEvent": {"type": "quest", "status": ")" + status +
                             R"(", "value": ")" + value + "\"}}")));
        // Registration comes before the handler is added, so a point that opens while it is being
        // registered adds nothing to `notices`.
        in.getInstance<ActorInjector>()->registerActor(made);
        heard.push_back(made->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string&, const Value&) { ++notices; }));
        points.push_back(made);
        return made;
    }
    static std::shared_ptr<Quest> story(const std::string& name) {
        return std::make_shared<Quest>(std::make_shared<QuestAsset>(
            recordtest::scope("case_1"), recordtest::json(R"({"name": ")" + name + R"("})"),
            QuestAsset::Location{Value("case_1")}));
    }
    // Differs from story() in its asset type and location only, so a test can give both the same
    // quest name and see that the kind of quest decides.
    static std::shared_ptr<Quest> side(const std::string& name) {
        return std::make_shared<Quest>(std::make_shared<SideQuestAsset>(
            recordtest::scope("side_case"), recordtest::json(R"({"name": ")" + name + R"("})"),
            QuestAsset::Location{Value("side_case")}));
    }
    // A repeated quest whose current run is in `room`.
    std::shared_ptr<Quest> repeated(const std::string& room) {
        auto asset = std::make_shared<RepeatedQuestAsset>(recordtest::scope("side_case"),
                                                          recordtest::json(R"({"name": "r.1"})"),
                                                          QuestAsset::Location{Value("side_case")});
        in.getInstance<ActorInjector>()->registerActor(asset);
        asset->setRoom(room);
        auto quest = std::make_shared<Quest>(asset);
        // Registered as the side quests make their runs: they hear its completion too.
        in.getInstance<ActorInjector>()->registerActor(quest);
        return quest;
    }
    // Only sends the notification. A test that also needs a stored quest state sets it with
    // setQuestState().
    void started(const std::shared_ptr<Quest>& quest) { in.getInstance<NtfQuestStarted>()->dispatch(quest); }
    void completed(const std::shared_ptr<Quest>& quest) {
        in.getInstance<NtfQuestCompleted>()->dispatch(quest);
    }
};

// The part after the dot counts as hundredths, so 2.10 (2.10) comes after 2.5 (2.05), where plain
// decimals would put it before. A name without a dot belongs to the first chapter: "7" equals
// "1.7". An empty name gives NaN, which compares false with every number and so can never reach a
// trigger.
TEST(SnetchenQuestNumber, NamesWithAndWithoutADotOrderAsHundredths) {
    EXPECT_DOUBLE_EQ(Snetchen::questNumber("2.5"), 2.05);
    EXPECT_DOUBLE_EQ(Snetchen::questNumber("2.10"), 2.1);
    EXPECT_DOUBLE_EQ(Snetchen::questNumber("3.1"), 3.01);
    EXPECT_DOUBLE_EQ(Snetchen::questNumber("7"), 1.07);
    EXPECT_TRUE(std::isnan(Snetchen::questNumber("")));
}

TEST_F(SnetchenTest, ANewPointIsStoredOffAndStaysOffUntilItsTriggerIsReached) {
    const auto stall = point("stall", "started", "1.3");
    EXPECT_FALSE(stall->active()) << "1.1, the first quest, runs: it comes before 1.3";
    const auto record = recordOf<SnetchenTableRecord>(DataTableType::SNETCHEN, {Value("stall")});
    ASSERT_TRUE(record->isExists());
    EXPECT_FALSE(record->active());
    EXPECT_EQ(notices, 0);
}

TEST_F(SnetchenTest, AStoryQuestAtOrPastTheTriggerOpensThePointForTheTriggersStatusOnly) {
    // `status` and `value` make the trigger; `start` tells whether `quest` is then started or
    // completed.
    struct Case {
        const char* status;
        const char* value;
        bool start;
        const char* quest;
        bool active;
    };
    // The trigger "7" reads as 1.07, so 1.7 meets it exactly, 2.1 (2.01) is past it and 1.6 (1.06)
    // falls short. A completion does not open a "started" point even when the quest is later, and
    // a start does not open a "completed" one.
    const Case cases[] = {
        {"started", "2.5", true, "2.4", false},   {"started", "2.5", true, "2.5", true},
        {"started", "2.5", true, "2.10", true},   {"started", "2.5", true, "3.1", true},
        {"started", "2.5", false, "3.1", false},  {"completed", "2.5", false, "2.5", true},
        {"completed", "2.5", true, "2.5", false}, {"completed", "2.5", false, "2.4", false},
        {"started", "7", true, "7", true},        {"started", "7", true, "1.7", true},
        {"started", "7", true, "2.1", true},      {"started", "7", true, "1.6", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new id for each row keeps the record stored by an earlier row from deciding this one.
        const auto made = point("p" + std::to_string(n++), c.status, c.value);
        if (c.start)
            started(story(c.quest));
        else
            completed(story(c.quest));
        EXPECT_EQ(made->active(), c.active)
            << c.status << " " << c.value << ": " << (c.start ? "start " : "complete ") << c.quest;
        // The point also stays in `points`, so TearDown() calls remove() on it a second time.
        made->remove();
    }
}

TEST_F(SnetchenTest, SideQuestsChangeNothingAndAnOpenPointStaysOpenWithoutNewNotices) {
    const auto made = point("p", "started", "2.5");
    // 3.1 is past 2.5, so a story quest of this name would have opened the point.
    started(side("3.1"));
    EXPECT_FALSE(made->active()) << "a side quest is no story quest";
    started(story("2.5"));
    started(story("2.6"));
    started(story("1.1"));
    EXPECT_TRUE(made->active()) << "a story event only opens a point";
    EXPECT_EQ(notices, 1) << "the value it had already is not sent again";
    made->activate(true);
    EXPECT_EQ(notices, 1);
    // Unlike story events, a direct call can close the point. The change gives the second notice
    // and is written to the record.
    made->activate(false);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(recordOf<SnetchenTableRecord>(DataTableType::SNETCHEN, {Value("p")})->active());
}

TEST_F(SnetchenTest, TheRepeatedQuestOfThePointsRoomOpensItAndItsCompletionKeepsItOnlyWhileTheTriggerHolds) {
    const auto stall = point("stall", "started", "1.3");
    started(repeated("warehouse"));
    EXPECT_FALSE(stall->active()) << "the warehouse's runs belong to no point";
    const auto run = repeated("pier");
    started(run);
    EXPECT_TRUE(stall->active()) << "whatever its trigger";

    // A completed run makes the point check its own trigger again, here by the stored state of the
    // named quest: "started" holds for "in_progress" and fails for "completed".
    setQuestState("case_1", "1.3", "in_progress");
    completed(run);
    EXPECT_TRUE(stall->active()) << "1.3 is in progress: the trigger holds";

    setQuestState("case_1", "1.3", "completed");
    completed(run);
    EXPECT_FALSE(stall->active()) << "1.3 is no longer in progress";

    // The room settings tie the pier to "stall" by id, so another point stays shut although the
    // same run starts.
    const auto done = point("done", "started", "2.1");
    started(run);
    EXPECT_FALSE(done->active()) << "only the pier's point belongs to the run";
}

TEST_F(SnetchenTest, ARepeatedQuestEndingWhileTheTriggerNamesNoQuestClosesThePoint) {
    // The story has no quest 9.9, so once the run ends there is no state that could keep the point
    // open.
    const auto stall = point("stall", "started", "9.9");
    const auto run = repeated("pier");
    started(run);
    ASSERT_TRUE(stall->active());
    completed(run);
    EXPECT_FALSE(stall->active());
}

TEST_F(SnetchenTest, APointMadeAfterItsOpeningQuestStartedCatchesUp) {
    // The state is stored before the point exists and no notification follows, so the point can
    // only learn of it while it is registered. The same state leaves a "completed" trigger unmet.
    setQuestState("case_1", "1.3", "in_progress");
    EXPECT_TRUE(point("late", "started", "1.3")->active());
    EXPECT_FALSE(point("later", "completed", "1.3")->active());
}

}  // namespace
