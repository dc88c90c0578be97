/*
 * Runs side, repeated and daily quests next to a small story and checks what starts them, what is
 * stored and when the daily ones reset. The fixture adds its quests to the common project data,
 * and play() starts the story with four places. From there a test finishes quests through helpers
 * that look them up among the active ones, then compares stored records or the order of notices in
 * told. Time comes from a virtual clock, so a test can reach the next morning's reset by running
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../cases/StoryFixture.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/model/sideQuests/DailyQuestTimerImp.h"
#include "game/model/sideQuests/SideQuestsImp.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "game/notify/NtfNewEventStarted.h"
#include "platform/core/Value.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

// Counts up from days to hours, minutes and milliseconds, all in UTC. For 1 January 1970 at 8:00
// the day count is 0, so the result is 8 * 60 * 60000 = 28800000.
int64_t utcMs(int year, int month, int day, int hour, int minute = 0) {
    return ((platform::core::daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000LL;
}

// The quests beside the story. Side: s_start from the start, s_event on the event "spring",
// s_seven after story quest "7", s_story after story 1.1, s_side_named after a side quest
// called "1.1" (there is none), s_chain after s_start, s_not_story (type "story") after
// s_start. Repeated: r_free (rooms without keys) and r_paid (rooms with keys). Daily: one
// quest of each grade.
const char* const SIDE = R"(
  "sideQuest": [
    {"name": "s_start", "unlockAfterType": "side", "unlockAfterId": "0", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_event", "unlockAfterType": "event", "unlockAfterId": "spring", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_seven", "unlockAfterType": "story", "unlockAfterId": "7", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_story", "unlockAfterType": "story", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_side_named", "unlockAfterType": "side", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_chain", "unlockAfterType": "side", "unlockAfterId": "s_start", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s_not_story", "unlockAfterType": "story", "unlockAfterId": "s_start", "task": [{"name": "t1", "type": "anyroom"}]}],
  "repeatedQuest": [
    {"name": "r_free", "unlockAfterType": "side", "unlockAfterId": "0", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "r_paid", "paid": true, "unlockAfterType": "side", "unlockAfterId": "0", "task": [{"name": "t1", "type": "anyroom"}]}],
  "repeatedQuestConfig": {"room": [{"room": "pier", "item": "coffee", "count": 1, "collection": "harbour_shells"}]},
  "dailyQuest": [
    {"name": "d1", "grade": 1, "unlockAfterType": "daily_quest", "unlockAfterId": "", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "d2", "grade": 2, "unlockAfterType": "daily_quest", "unlockAfterId": "d1", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "d3", "grade": 3, "unlockAfterType": "daily_quest", "unlockAfterId": "", "task": [{"name": "t1", "type": "anyroom"}]}]
)";

// The harbour with four places opened by 1.1's start: pier, warehouse and craft_table ask
// no keys, vault asks one. Quest "7" never runs.
const char* const PLACES = R"({"data": {
  "item": [{"name": "shell_1", "image": "items/shell_1.png"}, {"name": "shell_2", "image": "items/shell_2.png"}],
  "collection": [{"name": "harbour_shells", "itemID": ["shell_1", "shell_2"]}],
  "room": [
    {"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]},
    {"name": "warehouse", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]},
    {"name": "craft_table", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]},
    {"name": "vault", "roomSkillLevel": [{"name": "1", "enterCost": 6, "keysCount": 1, "gameMode": [{"name": "words"}]}]}
  ],
  "gameLocation": [
    {"name": "pier", "roomProfile": ["pier"], "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
    {"name": "warehouse", "roomProfile": ["warehouse"], "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
    {"name": "craft_table", "roomProfile": ["craft_table"], "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
    {"name": "vault", "roomProfile": ["vault"], "onEvent": {"type": "quest", "status": "started", "value": "1.1"}}
  ],
  "quest": [
    {"name": "1.1", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "7", "unlockAfterId": "9.9", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "1.2", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "anyroom"}]}
  ]
}})";

struct SideQuestsTest : StoryFixture {
    int resets = 0;

    void SetUp() override {
        StoryFixture::SetUp();
        // Noon is past the reset hour of 8:00, so the next daily reset falls on 11 March.
        clock.setNow(utcMs(2027, 3, 10, 12));
        std::string common = COMMON;
        // Puts the quest blocks in front of the last "}}" of the common data, so that they become
        // further keys of the inner object closed there. The two braces must stand side by side in
        // that text: if they are not found, insert() throws.
        common.insert(common.rfind("}}"), std::string(",") + SIDE);
        project = common;
        listen();
        // The connection is kept with the fixture's others. The reset is both counted and written
        // to told, which lets a test compare its place among the quest notices.
        listening.push_back(in.getInstance<NtfDailyQuestTimerCompleted>()->add([this] {
            ++resets;
            told.push_back("daily reset");
        }));
    }

    void play() { startStory(PLACES, OBSERVATORY); }
    // Looked up anew on each call, because one test replaces the mapped service halfway through.
    // The cast gives access to methods of the implementation.
    std::shared_ptr<SideQuestsImp> side() {
        return std::dynamic_pointer_cast<SideQuestsImp>(in.getInstance<SideQuests>());
    }
    // Finds active quests of all three kinds, and gives null when none has this id.
    std::shared_ptr<Quest> sideRunning(const std::string& id) {
        for (const auto& quest : side()->getActiveQuests())
            if (quest->questAsset()->id() == id) return quest;
        return nullptr;
    }
    bool runs(const std::string& id) { return sideRunning(id) != nullptr; }
    void finishSide(const std::string& id) {
        // The pointer is held for the whole method, so the quest stays alive when completing it
        // takes it off the active list. The tasks are completed first, then the quest. If the
        // quest does not run, only this helper returns early, and the test continues with a
        // failure noted.
        const auto quest = sideRunning(id);
        ASSERT_NE(quest, nullptr) << id << " does not run";
        for (const auto& task : quest->tasks()) task->completeTask();
        quest->completeQuest();
    }
    std::string sideState(const std::string& caseKey, const std::string& id) {
        const auto record = recordOf<QuestTableRecord>(DataTableType::SIDE_QUEST, {caseKey, id});
        // Tells a quest that was never recorded from one whose record says "not_active".
        return record->isExists() ? record->state() : "<none>";
    }
    // The fallback text also covers an active quest that is not a repeated one, so comparing with
    // a room name fails readably instead of using a null pointer.
    std::string room(const std::string& id) {
        const auto quest = sideRunning(id);
        const auto asset =
            quest ? std::dynamic_pointer_cast<RepeatedQuestAsset>(quest->questAsset()) : nullptr;
        return asset ? asset->room() : "<not running>";
    }
    // Gives the first daily quest found, or an empty text when none runs.
    std::string dailyRunning() {
        for (const auto& quest : side()->getActiveQuests())
            if (quest->isDailyQuest()) return quest->questAsset()->id().value_or("");
        return "";
    }
    // Moves in steps of at most 1000 ms, and the last step is cut to land exactly on the moment.
    // From noon to 8:00 the next day that is 20 hours, or 72000 frames. The extra millisecond at
    // the end gives work due at that moment a frame to run in.
    void framesUntil(int64_t ms) {
        while (clock.nowMs() < ms) frame(std::min<double>(1000, static_cast<double>(ms - clock.nowMs())));
        frame(1);
    }
};

}  // namespace

TEST_F(SideQuestsTest, SideQuestsStartByWhatUnlocksThemAndOnlyByItsKind) {
    // Quest "7" cannot start in this story, because it waits for "9.9", so its completed record is
    // written by hand before the start.
    setQuestState("case_1", "7", "completed");
    play();
    EXPECT_TRUE(runs("s_start"));
    EXPECT_TRUE(runs("s_seven")) << "a story id without a point is a quest of case 1";
    EXPECT_FALSE(runs("s_event")) << "an event quest waits for its event";
    EXPECT_FALSE(runs("s_story"));

    // An event of another name comes first, to show that the name is compared and not just the
    // arrival of an event.
    in.getInstance<NtfNewEventStarted>()->dispatch("autumn");
    EXPECT_FALSE(runs("s_event"));
    in.getInstance<NtfNewEventStarted>()->dispatch("spring");
    EXPECT_TRUE(runs("s_event"));

    // s_story and s_side_named both wait for the id "1.1" and differ only in the type they ask
    // for, so just the first may start.
    finish("1.1");
    EXPECT_TRUE(runs("s_story"));
    EXPECT_FALSE(runs("s_side_named")) << "a story quest does not unlock a side-type quest of its id";

    // The same check the other way round: s_chain and s_not_story both name s_start, but only
    // s_chain asks for a side quest.
    finishSide("s_start");
    EXPECT_FALSE(runs("s_start"));
    EXPECT_EQ(sideState("side_case", "s_start"), "completed");
    EXPECT_TRUE(runs("s_chain"));
    EXPECT_FALSE(runs("s_not_story")) << "a side quest does not unlock a story-type quest of its id";
    EXPECT_FALSE(side()->isQuestCompleted(*caseNamed("case_1")->questAssets().front())) << "no side quest";
}

TEST_F(SideQuestsTest, ACompletedSideQuestStaysOutAtTheNextStartAndARunningOneIsResumed) {
    play();
    finishSide("s_start");
    // Imitates a new start of the game: the old service is removed and a fresh one is mapped,
    // while the stored records stay. The new one is created before the case notice is sent,
    // otherwise it could not hear it.
    side()->remove();
    in.unmap<SideQuests>();
    in.map<SideQuests>().toSingleton<SideQuestsImp>();
    in.getInstance<SideQuests>();
    in.getInstance<NtfCaseLoaded>()->dispatch(current());
    EXPECT_FALSE(runs("s_start"));
    EXPECT_TRUE(runs("s_chain")) << "its record says in progress";
}

TEST_F(SideQuestsTest, ARepeatedQuestRunsInAnotherFittingRoomEachTime) {
    play();
    // craft_table asks no keys either, yet it is not among the rooms expected here; vault is out
    // because it does ask for one.
    const std::set<std::string> free = {"pier", "warehouse"};
    std::string last = room("r_free");
    EXPECT_TRUE(free.count(last)) << last;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        // Finishing the quest starts it again at once, so its record is back at "in_progress" and
        // a new room is already chosen. With two rooms and no repeat of the last one, the runs
        // must alternate.
        finishSide("r_free");
        const std::string now = room("r_free");
        EXPECT_TRUE(free.count(now)) << now;
        EXPECT_NE(now, last);
        EXPECT_EQ(sideState("side_case", "r_free"), "in_progress");
        last = now;
    }
    // The one room with keys is the last room again: drawn once, no endless draw.
    EXPECT_EQ(room("r_paid"), "vault");
    finishSide("r_paid");
    EXPECT_EQ(room("r_paid"), "vault");
    // The restart must also have left a line among the pending cases. It is looked for anywhere in
    // the list, since other lines may stand around it.
    const Strings cases = pendingCases();
    EXPECT_NE(std::find_if(cases.begin(), cases.end(),
                           [](const std::string& line) {
                               return line.find("[restart_repeated_quest:") != std::string::npos;
                           }),
              cases.end());
}

TEST_F(SideQuestsTest, ARepeatedQuestInARoomWithACollectionPromisesTheFirstMissingItem) {
    play();
    std::string promised;
    // The first room is drawn at random, so the quest is finished until it comes to the pier, the
    // one room configured with a collection. Twelve runs are only an upper limit: from the
    // warehouse, one finish leads to the pier. If the pier never came, the text would stay empty
    // and the check below would fail.
    for (int run = 0; run < 12 && promised.empty(); ++run) {
        if (room("r_free") == "pier") {
            const auto asset =
                std::dynamic_pointer_cast<RepeatedQuestAsset>(sideRunning("r_free")->questAsset());
            promised = asset->collectionItem();
            break;
        }
        finishSide("r_free");
    }
    // Nothing has been collected yet, so the first item of harbour_shells is the one promised.
    EXPECT_EQ(promised, "shell_1");
}

TEST_F(SideQuestsTest, TheDailyQuestsGoUpAGradeAtATimeAndResetAtEightInTheMorning) {
    play();
    EXPECT_EQ(dailyRunning(), "d1");
    finishSide("d1");
    EXPECT_EQ(dailyRunning(), "d2") << "d1 was completed since the last reset";
    finishSide("d2");
    EXPECT_EQ(dailyRunning(), "d3");
    finishSide("d3");
    EXPECT_EQ(dailyRunning(), "");
    // One past the highest grade: the day's quests are used up, and nothing more runs until the
    // reset.
    EXPECT_EQ(side()->dailyGrade(), 4);
    EXPECT_EQ(resets, 0);

    const auto timer = std::dynamic_pointer_cast<DailyQuestTimerImp>(in.getInstance<DailyQuestTimer>());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->resetMoment(), static_cast<double>(utcMs(2027, 3, 11, 8)));
    // The task record of a finished quest is still there now. It is checked again after the reset,
    // which must delete it.
    EXPECT_TRUE(
        recordOf<QuestTaskTableRecord>(DataTableType::QUEST_TASK, {"daily_case", "d2", "t1"})->isExists());
    // Emptied so that the first pending line later on is one caused by the reset.
    clearCases();
    framesUntil(utcMs(2027, 3, 11, 8));
    EXPECT_EQ(resets, 1) << "once at the moment";
    EXPECT_EQ(dailyRunning(), "d1");
    // The quest records are set back rather than deleted, unlike the task records.
    EXPECT_EQ(sideState("daily_case", "d2"), "not_active");
    EXPECT_EQ(sideState("daily_case", "d3"), "not_active");
    EXPECT_FALSE(
        recordOf<QuestTaskTableRecord>(DataTableType::QUEST_TASK, {"daily_case", "d2", "t1"})->isExists());
    // The following reset is stored as soon as this one has run, one day further on.
    EXPECT_EQ(store()->get(DailyQuestTimerImp::STORE_KEY).asDate(),
              static_cast<double>(utcMs(2027, 3, 12, 8)));
    const Strings cases = pendingCases();
    ASSERT_FALSE(cases.empty());
    // A search held at position 0 means the line must begin with this text.
    EXPECT_EQ(cases.front().rfind("quest_reject:", 0), 0u) << cases.front();
    // Another second past the moment must not bring a second reset.
    frame(1000);
    EXPECT_EQ(resets, 1);
}

TEST_F(SideQuestsTest, AResetDueWhileTheGameWasClosedRunsAtTheFirstCaseLoadBeforeAnyQuestStarts) {
    // The stored moment lies four hours before the clock's noon, so the reset is overdue when the
    // story starts. Both this and the d2 record must be written before play(), which reads them.
    store()->set(DailyQuestTimerImp::STORE_KEY, Value::date(static_cast<double>(utcMs(2027, 3, 10, 8))));
    const auto d2 = recordOf<QuestTableRecord>(DataTableType::SIDE_QUEST, {"daily_case", "d2"});
    d2->createRecord();
    d2->setState("in_progress");
    play();
    EXPECT_EQ(resets, 1);
    // If no reset was told, this is the end of the list, and the comparison below fails as it
    // should.
    const auto reset = std::find(told.begin(), told.end(), "daily reset");
    const auto sideStart = std::find(told.begin(), told.end(), "started s_start");
    EXPECT_LT(reset, sideStart);
    EXPECT_EQ(dailyRunning(), "d1") << "the day starts again at grade 1";
    EXPECT_EQ(sideState("daily_case", "d2"), "not_active");
}

TEST_F(SideQuestsTest, ADailyQuestInProgressIsResumedWithItsGrade) {
    // The same record as in the test before, but the stored reset is still ahead, on 11 March.
    // Nothing clears the record, so d2 goes on and the grade follows from it: 2 now, and d3 after
    // it is finished.
    const auto d2 = recordOf<QuestTableRecord>(DataTableType::SIDE_QUEST, {"daily_case", "d2"});
    d2->createRecord();
    d2->setState("in_progress");
    store()->set(DailyQuestTimerImp::STORE_KEY, Value::date(static_cast<double>(utcMs(2027, 3, 11, 8))));
    play();
    EXPECT_EQ(dailyRunning(), "d2");
    EXPECT_EQ(side()->dailyGrade(), 2);
    finishSide("d2");
    EXPECT_EQ(dailyRunning(), "d3");
}

TEST(DailyQuestTimerMoment, TheNextResetIsTodaysEightOClockWhenStillAheadElseTomorrows) {
    platform::core::VirtualClock clock;
    // One minute before 8:00 the reset is still today. At exactly 8:00 it is already tomorrow's,
    // so a reset that has just run does not name its own moment again. The last row crosses the
    // end of a month, from 31 March to 1 April.
    const struct {
        int64_t now;
        int64_t next;
    } cases[] = {
        {utcMs(2027, 3, 10, 7, 59), utcMs(2027, 3, 10, 8)},
        {utcMs(2027, 3, 10, 8), utcMs(2027, 3, 11, 8)},
        {utcMs(2027, 3, 31, 23), utcMs(2027, 4, 1, 8)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyQuestTimerImp::nextResetMoment(clock, static_cast<double>(c.now)),
                  static_cast<double>(c.next));
}
