#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "InterviewStoryFixture.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/interviews/SectionStatusChangedInterviewInterScreenHandler.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfReadyChangeCase.h"

using namespace game;
using interviewtest::InterviewStory;
using interviewtest::Strings;

// A trigger's target is a prefix of the section's path after its case (or side group),
// compared as written; one without a target never matches.
TEST(InterviewTrigger, TheTargetIsAPrefixOfThePathAfterItsFirstPart) {
    const SectionEvent taskDone(EventType::TASK, EventStatus::COMPLETED);
    const SectionEvent questStarted(EventType::QUEST, EventStatus::STARTED);
    const auto taskTrigger = [](std::optional<std::string> target) {
        return EventParams(EventType::TASK, EventStatus::COMPLETED, std::move(target));
    };
    const auto questTrigger = [](std::string target) {
        return EventParams(EventType::QUEST, EventStatus::STARTED, std::move(target));
    };
    struct Case {
        const char* name;
        EventParams trigger;
        const SectionEvent& event;
        Strings path;
        bool matches;
    };
    const Strings task4 = {"case_1", "1", "4"};
    const std::vector<Case> cases = {
        {"every task of the quest", taskTrigger("1"), taskDone, task4, true},
        {"that task", taskTrigger("1:4"), taskDone, task4, true},
        {"another task", taskTrigger("1:5"), taskDone, task4, false},
        {"no target", taskTrigger(std::nullopt), taskDone, task4, false},
        {"an empty target", taskTrigger(""), taskDone, task4, false},
        {"a target longer than the path", taskTrigger("1:4:2"), taskDone, task4, false},
        {"another status", EventParams(EventType::TASK, EventStatus::STARTED, "1"), taskDone, task4, false},
        {"another kind", EventParams(EventType::QUEST, EventStatus::COMPLETED, "1"), taskDone, task4, false},
        {"a side quest", questTrigger("7"), questStarted, {"side_case", "7"}, true},
        {"the case is not compared", questTrigger("case_1"), questStarted, {"case_1", "1"}, false},
        {"ids compare as written", questTrigger("1.10"), questStarted, {"case_1", "1.1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionStatusChangedInterviewInterScreenHandler::matches(c.trigger, c.event, c.path),
                  c.matches);
    }
}

// A quest's start queues its open interviews before the map: the case's first, then the
// side ones, each in list order; one the player has seen is left out, and its row is
// untouched. Each queued one has its row now, not completed. The case's first quest
// starts as the case loads, whose change to the map then brings out the first of them.
TEST_F(InterviewStory, AQuestStartQueuesTheOpenCaseInterviewsThenTheSideOnesBeforeTheMap) {
    markSeen("case_1", "harbour_seen");
    startInterviews();
    EXPECT_EQ(broughtOut, Strings{"case_1:harbour_open"});
    EXPECT_EQ(requests(), Strings{"case_1:side_open@map"});
    EXPECT_TRUE(dialogRecord("case_1", "harbour_open")->isExists());
    EXPECT_FALSE(dialogRecord("case_1", "harbour_open")->completed());
    EXPECT_TRUE(dialogRecord("case_1", "harbour_seen")->completed());
    EXPECT_FALSE(dialogRecord("case_1", "harbour_claim")->isExists()) << "not matched, not made";

    // One still waiting is not queued again by a second event that matches it.
    resolve(EventType::QUEST, EventStatus::STARTED, {"case_1", "1.1"});
    const Strings waiting = requests();
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "case_1:side_open@map"), 1);
}

// Each event kind and status the resolver knows queues before its own locations; a task's
// "ended" has no handler and queues nothing.
TEST_F(InterviewStory, EachEventShowsItsInterviewsBeforeItsOwnLocations) {
    startInterviews();
    const Strings atStart = requests();
    struct Case {
        const EventType& kind;
        const EventStatus& status;
        Strings path;
        Strings queued;
    };
    const std::vector<Case> cases = {
        {EventType::TASK, EventStatus::ENDED, {"case_1", "1.2", "t1"}, {}},
        {EventType::TASK,
         EventStatus::STARTED,
         {"case_1", "1.2", "t1"},
         {"case_1:task_t1@play_room,map,laboratory"}},
        {EventType::TASK,
         EventStatus::COMPLETED,
         {"case_1", "1.2", "t3"},
         {"case_1:task_any@play_room,map,laboratory"}},
        {EventType::TUTORIAL_END,
         EventStatus::COMPLETED,
         {"tutorial", "night"},
         {"case_1:tutor_end@play_room"}},
        {EventType::QUEST, EventStatus::STARTED, {"side_case", "7"}, {"case_1:side_seven@map"}},
        {EventType::QUEST, EventStatus::COMPLETED, {"case_1", "1.4"}, {"case_1:harbour_last@map"}},
    };
    std::size_t seen = atStart.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name() + "/" + c.status.name());
        resolve(c.kind, c.status, c.path);
        const Strings now = requests();
        EXPECT_EQ(Strings(now.begin() + static_cast<std::ptrdiff_t>(seen), now.end()), c.queued);
        seen = now.size();
    }
}

// The last quest's completion is matched against its own case; the case's completion
// renews the resolver, so the next case's events find that case's interviews, kept
// under its name.
TEST_F(InterviewStory, AfterACaseTheNextEventsAreMatchedAgainstTheNextCase) {
    startInterviews();
    const auto first = resolver();
    finish("1.1");
    finish("1.2");
    finish("1.4");
    EXPECT_EQ(caseState("case_1"), "completed");
    const Strings queued = requests();
    EXPECT_NE(std::find(queued.begin(), queued.end(), "case_1:harbour_claim@map"), queued.end());
    EXPECT_EQ(queued.back(), "case_1:harbour_last@map") << "the last quest's own interview";

    in.getInstance<NtfReadyChangeCase>()->dispatch(current());
    ASSERT_EQ(current()->name(), "case_2");
    EXPECT_EQ(requests().back(), "case_2:observatory_start@map");
    EXPECT_NE(resolver(), first);
    EXPECT_TRUE(dialogRecord("case_2", "observatory_start")->isExists());
}
