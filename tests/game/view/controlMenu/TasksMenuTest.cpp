/*
 * Drives the tasks menu through the stage and the injected notifications, and checks tile order,
 * scrolling, arrows, quest windows and tile marks. A test prepares the story, the side quests and
 * finished tasks first and then calls openMenu, because the first build reads that state. Later
 * changes are picked up by rebuild and settle, or by dispatching NtfShowMeQuestPanel, after which
 * the arrows are chosen again. Animations and delayed pointers move with the time passed to
 * advance. The icon tests at the end share the fixture but put icon views on the stage themselves,
 * without opening the menu.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TasksMenuFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/controlMenu/tasksMenu/TaskImageMediators.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/hint/HinterView.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/display/Quad.h"
#include "platform/runtime/InputEvent.h"

namespace taskstest {
namespace {

using game::TaskView;
using platform::controls::ScrollEvent;

// Steps shared by the menu tests. The helpers that use ASSERT return void, as gtest requires, and
// a failed ASSERT leaves just the helper: the test body that called it goes on.
class TasksMenuTest : public TasksMenuFixture {
protected:
    // The story's 1.1 with its first task done, so that its tile shows the puzzle task.
    void firstTaskDone() {
        const auto quest = running("1.1");
        ASSERT_NE(quest, nullptr);
        quest->tasks().front()->completeTask();
    }
    // The row the yellow arrow points at once it is placed; -1 for none.
    int pointedRow() {
        auto* yellow = arrow("arrow_yellow");
        if (!yellow) return -1;
        // Two more negative results tell failures apart in a test's output: -3 when the arrow's
        // movie did not arrive in time, -2 when the arrow is placed but lies on no row's middle.
        // The comparison takes the scroll position off the tile's y, because the arrow stands
        // outside the scrolled column. With tiles 130 high and no scrolling, row 1 matches at 195
        // below the panel's top.
        if (!until([&] { return yellow->movie() != nullptr; })) return -3;
        const auto all = tiles();
        for (size_t i = 0; i < all.size(); ++i)
            if (std::abs(yellow->y() - (menu->tasksPanel()->y() + all[i]->y() + all[i]->height() / 2 -
                                        scroll().verticalScrollPosition())) < 0.5f)
                return static_cast<int>(i);
        return -2;
    }
    // Stands in for the end of a finger drag: no touch is sent, just the event that closes a
    // scroll. The position has to be set before the event, since the snap is worked out from where
    // the column stands when the event arrives.
    void endDrag(float position) {
        scroll().setVerticalScrollPosition(position);
        ScrollEvent event(ScrollEvent::SCROLL_COMPLETE);
        scroll().dispatchEvent(event);
    }
    // Goes straight to the button's click signal, past hit testing, so it works whether or not the
    // button is visible or covered.
    void press(platform::display::DisplayObject* button) {
        auto* pressed = dynamic_cast<game::UIButton*>(button);
        ASSERT_NE(pressed, nullptr);
        pressed->onClick().dispatch(pressed);
    }
    // A touch on the tile through the stage: down, `moves` moves, up `away` px to the right.
    void touch(TaskView& tile, int moves, float away) {
        using Phase = platform::runtime::PointerEvent::Phase;
        // Taken once before the finger goes down, so that the moves are measured from the same
        // point even if the tile shifts meanwhile.
        const auto at = tile.localToGlobal({40, 40});
        display.handleInput(platform::runtime::PointerEvent{Phase::Down, 0, at.x, at.y});
        display.advanceTime(1.0 / 60);
        // Spreads the way evenly: 2 moves over 10 px go to +5 and +10, and the finger lifts at
        // +10. With 0 moves the loop is skipped, so there is no division by zero. A frame follows
        // each event, so no two phases share one.
        for (int i = 0; i < moves; ++i) {
            display.handleInput(
                platform::runtime::PointerEvent{Phase::Move, 0, at.x + away * (i + 1) / moves, at.y});
            display.advanceTime(1.0 / 60);
        }
        display.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, at.x + away, at.y});
        display.advanceTime(1.0 / 60);
    }
};

TEST_F(TasksMenuTest, StoryTilesComeFirstEachShowingItsQuestsNextTask) {
    startStory();
    firstTaskDone();
    // A side quest whose tasks are all done shows its first task.
    quests({"s.1"});
    // Finishing goes through the side quest controller and comes before openMenu, so the tile is
    // built from a quest with no open task left.
    side->finish(quest("s.1"));
    openMenu();
    ASSERT_EQ(rows(), (std::vector<std::string>{"1.1:t2", "s.1:t1"}));
    EXPECT_FALSE(tiles()[0]->isSideQuest());
    EXPECT_TRUE(tiles()[1]->isSideQuest());
    // The menu stands under the top panel.
    EXPECT_FLOAT_EQ(menu->y(), 110);
}

// Four tiles are one more than fit: five tiles of 130 scroll by at most 260, which leaves 650 -
// 260 = 390 px, or three rows, in view. The column starts at its top, so just the down button has
// somewhere to go.
TEST_F(TasksMenuTest, ArrowButtonsAreSettledByTheFirstBuild) {
    startStory();
    quests({"s.3", "s.4", "s.5"});
    openMenu();
    ASSERT_EQ(tiles().size(), 4u);
    EXPECT_TRUE(menu->buttonDown()->visible());
    EXPECT_FALSE(menu->buttonUp()->visible());
    EXPECT_EQ(scroll().verticalScrollPolicy(), platform::controls::ScrollPolicy::Auto);
}

// The two tiles of the first build fit, so both buttons are hidden and scrolling is off. The
// rebuild with five tiles turns the scroll policy to Auto but leaves the buttons as the first
// build set them.
TEST_F(TasksMenuTest, AColumnThatGrowsLaterScrollsWithoutButtons) {
    startStory();
    quests({"s.3"});
    openMenu();
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_EQ(scroll().verticalScrollPolicy(), platform::controls::ScrollPolicy::Off);
    // Adds to the quests already there: the story's tile, s.3 and these three make the five tiles
    // expected below.
    quests({"s.4", "s.5", "s.1"});
    rebuild();
    settle();
    ASSERT_EQ(tiles().size(), 5u);
    EXPECT_FALSE(menu->buttonUp()->visible());
    EXPECT_FALSE(menu->buttonDown()->visible());
    EXPECT_EQ(scroll().verticalScrollPolicy(), platform::controls::ScrollPolicy::Auto);
}

TEST_F(TasksMenuTest, ADragSnapsToWholeRowsHalvesUp) {
    startStory();
    quests({"s.1", "s.3", "s.4", "s.5"});
    openMenu();
    ASSERT_EQ(tiles().size(), 5u);
    ASSERT_FLOAT_EQ(tiles()[0]->height(), 130);
    struct Case {
        float end;
        float snapped;
    };
    // With rows of 130, 200 is 1.54 rows and goes to row 2 at 260; 195 is exactly 1.5 and also
    // goes up to 260; 260 is already whole and stays; 64 is 0.49 rows and falls back to 0.
    for (const Case& c : {Case{200, 260}, Case{195, 260}, Case{260, 260}, Case{64, 0}}) {
        endDrag(c.end);
        advance(0.1);
        EXPECT_FLOAT_EQ(scroll().verticalScrollPosition(), c.snapped) << c.end;
    }
    // Every scroll start and end plays the list's tone.
    EXPECT_NE(std::count(sounds().begin(), sounds().end(), game::TasksMenuMediator::SCROLL_SOUND), 0);
}

TEST_F(TasksMenuTest, ArrowButtonsMoveARowAndStickToTheEnds) {
    startStory();
    quests({"s.1", "s.3", "s.4", "s.5"});
    openMenu();
    const float end = scroll().maxVerticalScrollPosition();
    ASSERT_FLOAT_EQ(end, 260);
    // One row up from 120 would be -10, so the move stops at 0.
    scroll().setVerticalScrollPosition(120);
    press(menu->buttonUp());
    advance(0.4);
    EXPECT_FLOAT_EQ(scroll().verticalScrollPosition(), 0);
    // The press starts at 126, and one row down gives 256. That is 4 px short of the end, and the
    // move goes on to the end instead of leaving that sliver.
    scroll().setVerticalScrollPosition(end - 134);
    press(menu->buttonDown());
    advance(0.4);
    EXPECT_FLOAT_EQ(scroll().verticalScrollPosition(), end);
    // The buttons follow the position at the press.
    scroll().setVerticalScrollPosition(130);
    // Checked with no time passed: 130 lies between 0 and 260, so both buttons show, although this
    // press is on its way to the end, where the down button has nothing left to scroll to.
    press(menu->buttonDown());
    EXPECT_TRUE(menu->buttonUp()->visible());
    EXPECT_TRUE(menu->buttonDown()->visible());
}

TEST_F(TasksMenuTest, ThePuzzleTutorialPointsAtASidePuzzlePieceBeforeANewStoryTask) {
    startStory();
    quests({"s.3", "s.2"});
    openMenu();
    // The story's new task wins without the tutorial.
    EXPECT_EQ(rows()[0], "1.1:t1");
    ASSERT_NE(arrow("arrow_yellow"), nullptr);
    ASSERT_NE(arrow("arrow_yellow"), nullptr);
    // The running tutorial changes which target wins, but nothing is chosen again until the
    // rebuild below. Until then the yellow arrow stays on the story's tile.
    tutors->running["puzzle_tutor"] = std::make_shared<NamedTutorial>("puzzle_tutor");
    rebuild();
    settle();
    // A tile of a side quest begun by nobody gets the blue arrow too, unless it is the
    // yellow target's quest.
    ASSERT_EQ(rows(), (std::vector<std::string>{"1.1:t1", "s.3:t1", "s.2:t1"}));
    auto* menuMediatorTarget = arrow("arrow_yellow");
    ASSERT_NE(menuMediatorTarget, nullptr);
    // The blue arrow is looked up after a short wait, and the longer wait that follows gives the
    // yellow arrow time to fade in fully before its alpha is read.
    advance(0.3);
    auto* blue = arrow("arrow_blue");
    ASSERT_NE(blue, nullptr);
    advance(3.5);
    EXPECT_FLOAT_EQ(menuMediatorTarget->alpha(), 1);
    // The yellow arrow stands right of the puzzle piece's tile, at its middle.
    TaskView& piece = *tiles()[2];
    EXPECT_NEAR(menuMediatorTarget->y(), menu->tasksPanel()->y() + piece.y() + piece.height() / 2, 0.5);
    // Row 1 is s.3, the side quest nobody has begun that is not the yellow target, so the two
    // arrows stand on different rows.
    EXPECT_NEAR(blue->y(), menu->tasksPanel()->y() + tiles()[1]->y() + tiles()[1]->height() / 2, 0.5);
}

TEST_F(TasksMenuTest, NoBlueArrowForTheYellowTargetsQuest) {
    startStory();
    firstTaskDone();
    // Without s.3 the one side quest left for the blue arrow is s.2, and the yellow arrow already
    // has it. The half second below is longer than the blue arrow needed in the test above, so its
    // absence is not just a delay.
    quests({"s.2"});
    tutors->running["puzzle_tutor"] = std::make_shared<NamedTutorial>("puzzle_tutor");
    openMenu();
    advance(0.5);
    // The side puzzle piece is both the yellow and the blue target.
    EXPECT_NE(arrow("arrow_yellow"), nullptr);
    EXPECT_EQ(arrow("arrow_blue"), nullptr);
}

TEST_F(TasksMenuTest, NoArrowsWithoutAYellowTarget) {
    startStory();
    firstTaskDone();
    running("1.1")->tasks()[1]->completeTask();
    quests({"s.3"});
    openMenu();
    // The finished story quest's window came first; once it is gone only the side quest
    // not begun is left, which no yellow rule takes.
    ASSERT_EQ(questWindows->made, (std::vector<std::string>{"1.1"}));
    // An open window keeps the yellow arrow away by itself, so it has to go before the check can
    // say anything about the yellow rules. The notification then makes the menu choose again.
    windows->removeWindow(windows->windowsStack().front());
    in.getInstance<game::NtfShowMeQuestPanel>()->dispatch(true);
    advance(0.5);
    EXPECT_EQ(arrow("arrow_yellow"), nullptr);
    // s.3 is not begun and would qualify for the blue arrow, so this shows that the blue arrow
    // does not appear without a yellow one.
    EXPECT_EQ(arrow("arrow_blue"), nullptr);
}

TEST_F(TasksMenuTest, TutorialGatesKeepTheArrowsAway) {
    startStory();
    tutors->running["player_room_tutor"] = std::make_shared<NamedTutorial>("player_room_tutor");
    tutors->target = "control_map_ui_player_room_btn#btn_smh";
    openMenu();
    EXPECT_EQ(arrow("arrow_yellow"), nullptr);
    // The same menu gets its arrow once the tutorial is done, which shows that the tutorial was
    // what held it back. Changing the flag alone moves nothing; the notification triggers the new
    // choice.
    tutors->running["player_room_tutor"]->done = true;
    in.getInstance<game::NtfShowMeQuestPanel>()->dispatch(true);
    EXPECT_NE(arrow("arrow_yellow"), nullptr);
}

TEST_F(TasksMenuTest, ShowMeHowGuidanceKeepsTheArrowsAway) {
    // Mapped as a singleton before the menu opens, so that the menu and the test look at the same
    // state object.
    in.map<game::ShowMeHowState>().asSingleton();
    const auto guidance = in.getInstance<game::ShowMeHowState>();
    guidance->setActive(true);
    startStory();
    openMenu();
    EXPECT_EQ(arrow("arrow_yellow"), nullptr);
    guidance->setActive(false);
    in.getInstance<game::NtfShowMeQuestPanel>()->dispatch(true);
    EXPECT_NE(arrow("arrow_yellow"), nullptr);
}

TEST_F(TasksMenuTest, AnOpenWindowTakesTheYellowArrowAway) {
    startStory();
    openMenu();
    ASSERT_NE(arrow("arrow_yellow"), nullptr);
    // The window belongs to s.1, which has no tile here: a window of another quest is enough to
    // take the arrow away.
    windows->addWindow(std::make_shared<QuestWindow>(quest("s.1")));
    rebuild();
    settle();
    EXPECT_EQ(arrow("arrow_yellow"), nullptr);
}

TEST_F(TasksMenuTest, QuestsFinishedTogetherOpenOneWindowEach) {
    startStory();
    openMenu();
    quests({"s.3", "s.4"});
    side->finish(quest("s.3"));
    side->finish(quest("s.4"));
    const auto task = story()->getActiveQuests().front()->tasks().front();
    // The notification carries an unfinished story task, yet the finished side quests get their
    // windows: it makes the menu look through the quests, not just at the task it names. The
    // second dispatch checks that a quest already announced is not announced again.
    in.getInstance<game::NtfQuestTaskCompleted>()->dispatch(task);
    in.getInstance<game::NtfQuestTaskCompleted>()->dispatch(task);
    EXPECT_EQ(questWindows->made, (std::vector<std::string>{"s.3", "s.4"}));
    // One window is open and the other waits in the queue.
    ASSERT_EQ(windows->windowsStack().size(), 1u);
    EXPECT_EQ(windows->windowQueue().size(), 1u);
}

TEST_F(TasksMenuTest, TheTutorialPointerIsOfferedTheFirstTileOnly) {
    startStory();
    quests({"s.3"});
    openMenu();
    std::vector<std::string> pointed;
    const auto listening = in.getInstance<game::NtfShowTutorItem>()->add(
        [&](const std::shared_ptr<platform::display::DisplayObject>& object, const platform::display::Point&,
            const std::string& where) { pointed.push_back(object->name() + " " + where); });
    const std::string id = tiles()[0]->tutorId();
    EXPECT_EQ(id, "control_map_ui_task_tile#taskButton");
    // The request names the tile by its tutorial id, whose part before the # is the name of the
    // object offered. The answer comes late: nothing after 0.5 s, but there by 0.7 s. Two tiles
    // are up, and the single entry shows that one of them answers.
    in.getInstance<game::NtfTutorPointerRequest>()->dispatch(platform::core::Value::list({id}), "map");
    advance(0.5);
    EXPECT_TRUE(pointed.empty());
    advance(0.2);
    EXPECT_EQ(pointed, (std::vector<std::string>{"control_map_ui_task_tile bottom"}));
}

TEST_F(TasksMenuTest, TheEdgeEffectFadesTheTopRowAndGrowsTheBottomOne) {
    startStory();
    quests({"s.1", "s.3", "s.4", "s.5"});
    openMenu();
    TaskView& first = *tiles()[0];
    // At the top edge, 60 px scrolled out leave (121 - 60) / 121, about 0.504, for both alpha and
    // scale, and the clip is pushed down inside its tile. At the bottom edge the same argument
    // means 60 px scrolled in, which gives 60 / 121, about 0.496.
    first.updateTop(-60);
    EXPECT_NEAR(first.alpha(), 61.f / 121, 1e-4);
    EXPECT_NEAR(first.scaleX(), 61.f / 121, 1e-4);
    EXPECT_FLOAT_EQ(first.rootClip()->y(), 120);
    first.updateBottom(-60);
    EXPECT_NEAR(first.alpha(), 60.f / 121, 1e-4);
    EXPECT_NEAR(first.scaleY(), 60.f / 121, 1e-4);
    // Has to undo alpha and offset together, or a tile back in full view would stay shifted or
    // faded.
    first.clearScrollEffect();
    EXPECT_FLOAT_EQ(first.alpha(), 1);
    EXPECT_FLOAT_EQ(first.rootClip()->y(), 0);
    // The menu puts the top effect on the row it scrolls into and the bottom effect three
    // rows below it.
    scroll().setVerticalScrollPosition(190);
    ScrollEvent event(ScrollEvent::SCROLL);
    // At 190 the view covers 190 to 580. Row 1 starts at 130 and has lost 60 px at the top; row 4
    // starts at 520 and shows 60 px at the bottom; row 2, from 260 to 390, is wholly inside and
    // keeps full alpha.
    scroll().dispatchEvent(event);
    EXPECT_NEAR(tiles()[1]->alpha(), (121.f - 60) / 121, 1e-4);
    EXPECT_NEAR(tiles()[4]->alpha(), 60.f / 121, 1e-4);
    EXPECT_FLOAT_EQ(tiles()[2]->alpha(), 1);
}

TEST_F(TasksMenuTest, ATapOpensTheQuestWindowOnceItIsNotOnTheStack) {
    startStory();
    openMenu();
    TaskView& tile = *tiles()[0];
    // Too far, or too many moves: nothing.
    touch(tile, 1, 25);
    touch(tile, 20, 0);
    EXPECT_TRUE(questWindows->made.empty());
    // Small slips still count as a tap: two moves and 10 px pass where 25 px or 20 moves did not.
    touch(tile, 2, 10);
    EXPECT_EQ(questWindows->made, (std::vector<std::string>{"1.1"}));
    // On the stack: nothing more.
    touch(tile, 0, 0);
    EXPECT_EQ(questWindows->made.size(), 1u);
}

TEST_F(TasksMenuTest, AQueuedWindowOfTheSameQuestDoesNotStopATap) {
    startStory();
    openMenu();
    // s.1 takes the stack, so the window of 1.1 added next has to wait in the queue. Both are
    // added directly and do not show up in the made list, which therefore holds just the window
    // the tap opened.
    windows->addWindow(std::make_shared<QuestWindow>(quest("s.1")));
    windows->addWindow(std::make_shared<QuestWindow>(quest("1.1")));
    ASSERT_EQ(windows->windowQueue().size(), 1u);
    touch(*tiles()[0], 0, 0);
    EXPECT_EQ(questWindows->made, (std::vector<std::string>{"1.1"}));
}

TEST_F(TasksMenuTest, MarksBounceAndTheNewOneSoundsOnce) {
    startStory();
    firstTaskDone();
    quests({"s.1", "s.3"});
    // s.1 is done in the side quests' records; s.3 is neither new nor done.
    side->finish(quest("s.1"));
    side->inProgress.clear();
    openMenu();
    const auto& tile = tiles();
    ASSERT_EQ(tile.size(), 3u);
    // The bounce starts as the 1.3 s move ends.
    advance(1.4);
    EXPECT_GT(tile[0]->scaleX(), 1.05f);
    EXPECT_GT(tile[1]->scaleX(), 1.05f);
    EXPECT_FLOAT_EQ(tile[2]->scaleX(), 1.f);
    advance(1);
    const auto count = std::count(sounds().begin(), sounds().end(), game::TaskMediator::QUEST_START_SOUND);
    EXPECT_EQ(count, 1);
    // The story's tile shows its new mark, the finished side quest's its done mark.
    const auto* story = tile[0]->rootClip().get();
    // The marks are the last two children of a tile's clip, the new mark before the done mark, so
    // a child added after them would shift these indices.
    EXPECT_TRUE(story->getChildAt(story->numChildren() - 2)->visible());
    const auto* done = tile[1]->rootClip().get();
    EXPECT_TRUE(done->getChildAt(done->numChildren() - 1)->visible());
    EXPECT_FALSE(done->getChildAt(done->numChildren() - 2)->visible());
}

TEST_F(TasksMenuTest, ADiscardedTileClearsItsTasksNewMark) {
    startStory();
    openMenu();
    const auto task = running("1.1")->tasks().front();
    // The mark is still set while the tile is up; it is the rebuild, which throws the old tile
    // away, that clears it.
    ASSERT_TRUE(task->questTaskShowNew());
    rebuild();
    EXPECT_FALSE(task->questTaskShowNew());
}

TEST_F(TasksMenuTest, ADailyTileShowsTheTimeLeft) {
    startStory();
    openMenu();
    // The story's tile hides the timer.
    EXPECT_FALSE(tiles()[0]->timerClip()->visible());
    // The text is filled in even while the clip around it is hidden.
    EXPECT_EQ(tiles()[0]->remainingTimeText()->text(), "01:02:03");
}

TEST_F(TasksMenuTest, StartedQuestsAreReadTypeChecked) {
    startStory();
    firstTaskDone();
    quests({"s.3"});
    side->firstSide = "s.3";
    const auto store = platform::runtime::LocalStoreRegistry::current().open("rur3");
    // Stores the record, then hides and shows the quest panel so that the arrow is chosen anew
    // from what was just stored, and returns the row it lands on.
    const auto evaluate = [&](platform::core::Value started) {
        store->set(game::TasksMenuMediator::STORE_STARTED, std::move(started));
        in.getInstance<game::NtfShowMeQuestPanel>()->dispatch(false);
        in.getInstance<game::NtfShowMeQuestPanel>()->dispatch(true);
        return pointedRow();
    };
    openMenu();
    // A new story task would win the yellow arrow on row 0 and hide the side quest rule under
    // test.
    tiles()[0]->task()->setQuestTaskShowNew(false);
    // The first side quest to unlock is pointed at while it is not begun; a flag that is
    // no flag, or a record that is no object, counts as not begun.
    auto text = platform::core::Value::object();
    text.set("s.3", "true");
    // Row 1 is s.3 and row 0 the story. The text "true" and the bare string "corrupt" both leave
    // s.3 as not begun; just the boolean below moves the arrow back to the story.
    EXPECT_EQ(evaluate(text), 1);
    EXPECT_EQ(evaluate("corrupt"), 1);
    auto begun = platform::core::Value::object();
    begun.set("s.3", true);
    EXPECT_EQ(evaluate(begun), 0);
}

}  // namespace
}  // namespace taskstest

namespace taskstest {
namespace {

class TaskIconTest : public TasksMenuFixture {
protected:
    void SetUp() override {
        TasksMenuFixture::SetUp();
        // Comes after the base SetUp, which creates the mediator map used here.
        mediators->map<game::TaskIconView>().toMediator<game::TaskIconMediator>();
    }
    // An icon view of the story task in a row control of 76 x 76, on the stage.
    std::shared_ptr<game::TaskIconView> icon(const std::shared_ptr<game::QuestTaskAsset>& task) {
        auto control = std::make_shared<platform::display::Sprite>();
        control->addChild(std::make_shared<platform::display::Quad>(76, 76));
        control->setPosition(200, 300);
        // The control is on the stage before the view is added to it, so the view reaches the
        // stage in one step, already built with its task.
        display.stage().addChild(control);
        controls.push_back(control);
        auto view = std::make_shared<game::TaskIconView>(control, task);
        control->addChild(view);
        return view;
    }
    // The pointers are borrowed from the stage and hold just while the bubbles stay on it. The
    // list is a copy, which lets TearDown remove bubbles while walking it.
    std::vector<game::HinterView*> hints() {
        std::vector<game::HinterView*> out;
        for (const auto& child : display.stage().children())
            if (auto* hint = dynamic_cast<game::HinterView*>(child.get())) out.push_back(hint);
        return out;
    }
    void tapAt(platform::display::Point at) {
        using Phase = platform::runtime::PointerEvent::Phase;
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, at.x, at.y});
            display.advanceTime(1.0 / 60);
        }
    }
    // Clears the stage of what these tests added while the base fixture still stands; the base
    // TearDown therefore comes last.
    void TearDown() override {
        for (const auto& control : controls) {
            display.stage().removeChild(control.get());
            control->dispose();
        }
        for (auto* hint : hints()) display.stage().removeChild(hint);
        TasksMenuFixture::TearDown();
    }
    std::vector<std::shared_ptr<platform::display::Sprite>> controls;
};

TEST_F(TaskIconTest, AModeTasksIconAnswersATapWithTheModeHintARoomTasksDoesNot) {
    // One room and one quest with two tasks that differ in type: t1 asks for the room itself, t2
    // for a mode of that room.
    const char* const harbour = R"({"data": {
      "room": [{"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}],
      "quest": [{"name": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"},
                                        {"name": "t2", "type": "mode", "roomID": "pier", "roomMode": "night"}]}]
    }})";
    startStory(harbour);
    const auto tasks = running("1.1")->tasksAssets();
    icon(tasks[0]);
    tapAt({210, 310});
    EXPECT_TRUE(hints().empty());
    // Placed at the same spot as the first icon and added later, so it lies on top and takes the
    // second tap.
    const auto mode = icon(tasks[1]);
    tapAt({210, 310});
    const auto shown = hints();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->titleText(), "");
    // The texts are not loaded here: the key stands for its text.
    EXPECT_EQ(shown[0]->messageText(), "window_quest/tips/mode");
    // 100 px right of the icon view, on the stage.
    const auto at = mode->localToGlobal({mode->x() + game::TaskIconMediator::HINT_OFFSET_X, mode->y()});
    EXPECT_FLOAT_EQ(shown[0]->positionX(), at.x);
    EXPECT_FLOAT_EQ(shown[0]->positionY(), at.y);
}

}  // namespace
}  // namespace taskstest
