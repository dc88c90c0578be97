/*
 * Tests which quest events open a map location, first through the bare matching rule and then
 * through the running handler. The table test passes a trigger, an event and a section path
 * straight to the static matches, so it needs no story. The fixture test starts a story,
 * dispatches section status changes and reads the "open ..." lines with takeTold. Because takeTold
 * hands over only what was told since its last call, the order of announcements and reads is part
 * of each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/model/cases/resolver/SectionStatusChangedLocationHandler.h"
#include "game/model/interviews/EventParams.h"
#include "game/utils/NewMath.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

TEST(SectionStatusChangedLocationHandler, ATriggerMatchesItsEventForItsQuestAndEveryLaterOne) {
    // The parts of an id compare as numbers. As text "1.10" would sort before "1.9", and a tenth
    // quest would count as earlier than the ninth.
    EXPECT_EQ(NewMath::compareQuestsId("1.10", "1.9"), 1);
    EXPECT_EQ(NewMath::compareQuestsId("7", "1.7"), 0) << "an id without a dot has the major number 1";

    const auto& QUEST = EventType::QUEST;
    const auto& TASK = EventType::TASK;
    const auto& COMPLETED = EventStatus::COMPLETED;
    const auto& STARTED = EventStatus::STARTED;
    // A target names quest and task without the case, while a path starts with the case, so
    // "1.1:t2" is held against the path from its second element on. For the quest part a later id
    // is enough: target "1.3" opens on 1.4, target "1.5" does not.
    const struct {
        const char* what;
        const EventType& kind;
        const EventStatus& status;
        std::optional<std::string> target;
        SectionEvent event;
        Strings path;
        bool opens;
    } cases[] = {
        {"its own quest's event", QUEST, COMPLETED, "1.3", {QUEST, COMPLETED}, {"case_1", "1.3"}, true},
        {"a later quest's event", QUEST, COMPLETED, "1.3", {QUEST, COMPLETED}, {"case_1", "1.4"}, true},
        {"an earlier quest's event", QUEST, COMPLETED, "1.5", {QUEST, COMPLETED}, {"case_1", "1.4"}, false},
        {"another status", QUEST, STARTED, "1.3", {QUEST, COMPLETED}, {"case_1", "1.4"}, false},
        {"a later case's quest", QUEST, STARTED, "1.9", {QUEST, STARTED}, {"case_2", "2.1"}, true},
        {"no trigger",
         EventType::NONE,
         COMPLETED,
         std::nullopt,
         {QUEST, COMPLETED},
         {"case_1", "1.4"},
         false},
        {"a task's target", TASK, COMPLETED, "1.1:t2", {TASK, COMPLETED}, {"case_1", "1.1", "t2"}, true},
        {"more target parts than the path",
         QUEST,
         STARTED,
         "1.1:t1",
         {QUEST, STARTED},
         {"case_1", "1.1"},
         false},
    };
    for (const auto& c : cases) {
        const EventParams trigger(c.kind, c.status, c.target);
        EXPECT_EQ(SectionStatusChangedLocationHandler::matches(trigger, c.event, c.path), c.opens) << c.what;
    }
}

namespace {

struct LocationHandlerTest : StoryFixture {
    void SetUp() override {
        StoryFixture::SetUp();
        startStory();
        listen();
        // Drops what starting the story has told, so that a test reads only what its own
        // announcements cause.
        takeTold();
    }
    // Both kinds can be built from the same entry, so a different outcome comes from the kind of
    // quest and not from its id.
    std::shared_ptr<Quest> questOf(const std::string& entry, bool side) {
        const auto json = recordtest::json(entry);
        if (side)
            return std::make_shared<Quest>(std::make_shared<SideQuestAsset>(
                recordtest::scope(), json, QuestAsset::Location{Value("side_case")}));
        return std::make_shared<Quest>(std::make_shared<QuestAsset>(recordtest::scope("case_1"), json,
                                                                    QuestAsset::Location{Value("case_1")}));
    }
    void announce(const EventType& kind, const EventStatus& status,
                  const std::shared_ptr<ICaseSection>& section) {
        in.getInstance<NtfCaseSectionStatusChanged>()->dispatch(SectionEvent(kind, status), section);
    }
};

}  // namespace

TEST_F(LocationHandlerTest, OnlyStoryQuestEventsOpenLocationsAndAnOpenLocationIsLeftAlone) {
    announce(EventType::QUEST, EventStatus::STARTED, questOf(R"({"name": "3.1"})", true));
    EXPECT_TRUE(takeTold().empty()) << "a side quest opens nothing";
    const auto story = questOf(R"({"name": "3.1"})", false);
    announce(EventType::TASK, EventStatus::STARTED, story);
    EXPECT_TRUE(takeTold().empty()) << "no handler for task events";

    announce(EventType::QUEST, EventStatus::STARTED, story);
    EXPECT_EQ(takeTold(), (Strings{"open dome", "open garden"})) << "the pier is open already";
    // The same event again finds the dome and the garden open, so nothing is told a second time.
    announce(EventType::QUEST, EventStatus::STARTED, story);
    EXPECT_TRUE(takeTold().empty());
    EXPECT_FALSE(location("docks")->active()) << "a location without a trigger never opens";
}
