/*
 * Declares the fixture for the tasks menu tests, the story they run and the doubles that stand in
 * for side quests, the daily timer, the tutorials, the top panel and the quest window. The doubles
 * are plain state: a test sets their public fields, and the menu reads them through the game's
 * interfaces. None of them dispatches a signal by itself, so a change made while the menu is open
 * has to be announced by the test. SetUp maps the doubles; startStory and then openMenu have to
 * follow before the tiles can be read.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "HudFixture.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/application/CaseConfig.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/StoryNotifications.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/sideQuests/DailyQuestTimer.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/controlMenu/tasksMenu/TaskMediator.h"
#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuMediator.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/quest/QuestWindows.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollPolicy.h"
#include "platform/mvc/MediatorMap.h"

namespace taskstest {

using hudtest::json;

// The harbour of the menu tests: the story runs 1.1 (a room task, then a puzzle task);
// the quests "s.*" never start in the story and stand for the side quests' records.
inline const char* const HARBOUR = R"({"data": {
  "room": [{"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}],
  "quest": [
    {"name": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"},
                             {"name": "t2", "type": "puzzle", "puzzleID": "p1"}]},
    {"name": "s.1", "unlockAfterId": "never", "task": [{"name": "t1", "type": "room", "roomID": "pier"},
                                                        {"name": "t2", "type": "anyroom"}]},
    {"name": "s.2", "unlockAfterId": "never", "task": [{"name": "t1", "type": "puzzlePiece", "puzzleID": "p1"}]},
    {"name": "s.3", "unlockAfterId": "never", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s.4", "unlockAfterId": "never", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "s.5", "unlockAfterId": "never", "task": [{"name": "t1", "type": "anyroom"}]}
  ]
}})";

// A side quest's task: its records and its new flag.
class FakeTask final : public game::IQuestTask {
public:
    // Both records must be given: the task's type is read from the record at each call.
    FakeTask(std::shared_ptr<game::QuestAsset> quest, std::shared_ptr<game::QuestTaskAsset> task)
        : _quest(std::move(quest)), _task(std::move(task)) {}
    // The menu may clear this through setQuestTaskShowNew, so a test can read here whether it did.
    // Setting it raises no propertyChangedSignal.
    bool showNew = false;

    std::vector<std::string> location() const override { return {}; }
    void register_() override {}
    void remove() override {}
    bool triggerValue() const override { return false; }
    TriggerSignal& triggerSignal() override { return _trigger; }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    bool questTaskShowNew() const override { return showNew; }
    void setQuestTaskShowNew(bool value) override { showNew = value; }
    // Stays false even for a finished task; whether a side quest's task is done is told by
    // FakeSideQuests through its set done.
    bool questTaskCompleteStatus() const override { return false; }
    const game::QuestTaskType& questTaskType() const override { return _task->type(); }
    const std::shared_ptr<game::QuestTaskAsset>& taskAsset() const override { return _task; }
    void openTask() override {}
    std::shared_ptr<game::TextItem> textTitle() const override { return nullptr; }
    std::shared_ptr<game::TextItem> textDescription() const override { return nullptr; }
    const std::shared_ptr<game::QuestAsset>& questAsset() const override { return _quest; }
    bool isSideQuest() const override { return true; }
    void resetTask() override {}

private:
    std::shared_ptr<game::QuestAsset> _quest;
    std::shared_ptr<game::QuestTaskAsset> _task;
    // Owned here and handed out by reference, so listeners may connect as long as the task lives.
    TriggerSignal _trigger;
    PropertyChangedSignal _changed;
};

// The side quests as the menu reads them: the running quests, their tasks, the tasks
// done and the quests in progress.
class FakeSideQuests final : public game::SideQuests {
public:
    // In the order in which run was called, which is the order the menu is given them in.
    std::vector<std::shared_ptr<game::Quest>> running;
    // Keyed by the address of the record. The FakeTask holds the record too, so a key stays valid
    // as long as its entry does.
    std::map<const game::QuestTaskAsset*, std::shared_ptr<FakeTask>> tasks;
    // Addresses alone, without ownership: the records are kept alive by their quests.
    std::set<const game::QuestTaskAsset*> done;
    std::set<std::string> inProgress;
    std::string firstSide;

    // Makes a task double for each task of the quest and then adds the quest to the running ones.
    // Called twice for one quest, it would list the quest twice but keep a single, newer double
    // per task.
    void run(const std::shared_ptr<game::QuestAsset>& quest) {
        auto actor = std::make_shared<game::Quest>(quest);
        for (const auto& task : actor->tasksAssets())
            tasks[task.get()] = std::make_shared<FakeTask>(quest, task);
        running.push_back(actor);
    }
    void finish(const std::shared_ptr<game::QuestAsset>& quest) {
        // The Quest made here is a temporary that serves to list the task records; the records
        // themselves are the quest's own, so their addresses match those stored by run.
        for (const auto& task : game::Quest(quest).tasksAssets()) done.insert(task.get());
        // The quest also stays in running: it is left with all its tasks done and still in
        // progress, the state before a player collects it.
        inProgress.insert(quest->id().value_or(""));
    }
    // Null for a task whose quest was never passed to run; getTask and getQuestFromTask pass that
    // null on.
    std::shared_ptr<FakeTask> taskOf(const std::shared_ptr<game::QuestTaskAsset>& task) const {
        const auto found = tasks.find(task.get());
        return found == tasks.end() ? nullptr : found->second;
    }

    const std::vector<std::shared_ptr<game::Quest>>& getActiveQuests() const override { return running; }
    std::vector<std::shared_ptr<game::QuestAsset>> questAssets() const override {
        std::vector<std::shared_ptr<game::QuestAsset>> out;
        for (const auto& quest : running) out.push_back(quest->questAsset());
        return out;
    }
    std::string firstUnlockedSide() const override { return firstSide; }
    bool isQuestInProgress(const game::QuestAsset& quest) const override {
        return inProgress.count(quest.id().value_or("")) > 0;
    }
    // False even after finish. What changes then are allTasksCompleted and isQuestInProgress.
    bool isQuestCompleted(const game::QuestAsset&) const override { return false; }
    bool allTasksCompleted(const game::QuestAsset& quest) const override {
        // Looks for one task of this quest that is not done. For s.1 with only t1 done, t2 makes
        // the answer false. A quest with no task in the map gets true, so the answer means
        // something only after run.
        for (const auto& [record, task] : tasks)
            if (task->questAsset().get() == &quest && !done.count(record)) return false;
        return true;
    }
    bool taskIsCompleted(const std::shared_ptr<game::QuestTaskAsset>& task) const override {
        return done.count(task.get()) > 0;
    }
    std::shared_ptr<game::IQuestTask> getTask(
        const std::shared_ptr<game::QuestTaskAsset>& task) const override {
        return taskOf(task);
    }
    std::shared_ptr<game::QuestAsset> getQuestFromTask(
        const std::shared_ptr<game::QuestTaskAsset>& task) const override {
        // The quest is found through the task's double, which holds it, so no search over the
        // running quests is needed.
        const auto found = taskOf(task);
        return found ? found->questAsset() : nullptr;
    }
    std::string repeatedRoomId(const std::shared_ptr<game::QuestTaskAsset>&) const override { return ""; }
};

// The quest window stand-in: a pack window that presents its quest.
class QuestWindow final : public windowtest::PackWindow, public game::IQuestWindow {
public:
    // The pack is the file that the fixture's SetUp installs; without it the window would have
    // nothing to load.
    explicit QuestWindow(std::shared_ptr<game::QuestAsset> quest)
        : PackWindow("app:/win/test.zip", false, true, false), _quest(std::move(quest)) {}
    const std::shared_ptr<game::QuestAsset>& questAsset() const override { return _quest; }

private:
    std::shared_ptr<game::QuestAsset> _quest;
};

// Makes quest windows and names each quest it made one for.
class FakeQuestWindows final : public game::QuestWindowFactory {
public:
    // One entry per window made, in order and with repeats, so a test can tell that a window was
    // made twice.
    std::vector<std::string> made;
    std::shared_ptr<game::IWindow> createQuestWindow(
        const std::shared_ptr<game::QuestAsset>& quest) override {
        made.push_back(quest->id().value_or(""));
        return std::make_shared<QuestWindow>(quest);
    }
};

class FakeDailyTimer final : public game::DailyQuestTimer {
public:
    // Does not run down with the clock: the menu reads the same value until a test sets another.
    double remaining = 3723000;
    double remainingTime() const override { return remaining; }
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }

private:
    PropertyChangedSignal _changed;
};

// The top panel under which the menu stands: 110 high.
class TopPanel final : public game::ScreenSidePanel {
public:
    // Fixed, unlike the panel's real size, so the menu's place depends on nothing else in the
    // test.
    platform::display::Rect fakeBounds() const override { return {0, 0, 1334, 110}; }
    ChangeSignal& changeSignal() override { return _changed; }
    platform::display::DisplayObject& displayObject() override { return _object; }
    platform::display::DisplayObject* rootDisplayObject() override { return nullptr; }
    const game::ScreenSide& side() const override { return game::ScreenSide::TOP_SAVE_PROP; }

private:
    ChangeSignal _changed;
    platform::display::Sprite _object;
};

// A tutorial of a name, running until completed.
class NamedTutorial final : public game::Tutorial {
public:
    explicit NamedTutorial(std::string name) : _name(std::move(name)) {}
    // A test sets this to end the tutorial. It stays in the controller's map, and started remains
    // true.
    bool done = false;
    const std::string& name() const override { return _name; }
    bool started() const override { return true; }
    bool completed() const override { return done; }
    // No steps are modelled: the step is null and the count is 0, so only the name and the two
    // states carry meaning.
    std::shared_ptr<game::TutorialStep> tutorialStep() const override { return nullptr; }
    int steps() const override { return 0; }
    int currentStepIndex() const override { return 0; }
    void skipCurrentStep() override {}
    void manualRunStep() override {}

private:
    std::string _name;
};

class Tutorials final : public game::TutorialController {
public:
    // Looked up by name. A completed tutorial is still returned until the test erases it, so
    // callers have to ask completed themselves.
    std::map<std::string, std::shared_ptr<NamedTutorial>> running;
    // Set apart from running: a tutorial in the map alone leaves isActiveTutor false, and a target
    // here makes it true even with an empty map.
    std::string target;
    std::shared_ptr<game::Tutorial> getTutor(const std::string& name) const override {
        const auto found = running.find(name);
        return found == running.end() ? nullptr : found->second;
    }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return !target.empty(); }
    bool isActiveTarget(const std::string& id) const override { return id == target; }
};

// The tasks menu on a headless map over the real loader, the story of HARBOUR (its case
// file in the storage folder) and the doubles of the side quests, the daily timer, the
// tutorials and the quest window.
struct TasksMenuFixture : hudtest::HudFixture {
    TasksMenuFixture();
    ~TasksMenuFixture() override;
    std::shared_ptr<platform::mvc::MediatorMap> caseMediators;
    // The doubles are made with the fixture and mapped in SetUp, so a test can fill them at any
    // time before openMenu.
    std::shared_ptr<FakeSideQuests> side = std::make_shared<FakeSideQuests>();
    std::shared_ptr<FakeQuestWindows> questWindows = std::make_shared<FakeQuestWindows>();
    std::shared_ptr<FakeDailyTimer> daily = std::make_shared<FakeDailyTimer>();
    std::shared_ptr<Tutorials> tutors = std::make_shared<Tutorials>();
    std::shared_ptr<TopPanel> top = std::make_shared<TopPanel>();
    // Null until openMenu; scroll and arrow may be called only after it, while tiles and rows
    // answer with an empty list.
    std::shared_ptr<game::TasksMenuView> menu;

    void SetUp() override;
    void TearDown() override;

    void installAnimation(const std::string& name);

    // The common data with the harbour, its file in the storage folder, the player ready:
    // the story runs 1.1 on the map.
    void startStory(const std::string& harbour = HARBOUR);
    // Available once startStory has run, which checks that the profile is mapped.
    std::shared_ptr<game::CaseProfile> story();
    std::shared_ptr<game::QuestAsset> quest(const std::string& id);
    // Searches the story's active quests, not the side quests' double, so a quest "s.*" is not
    // found here.
    std::shared_ptr<game::Quest> running(const std::string& id);
    // The menu on the stage with every tile loaded and shown.
    void openMenu();
    // Worth calling after rebuild as well, since new tiles have to load their clips again.
    void settle();
    std::vector<game::TaskView*> tiles() const;
    // "quest:task" of each tile, top to bottom.
    std::vector<std::string> rows() const;
    platform::controls::ScrollContainer& scroll();
    // The arrows' targets, "" for none.
    game::AnimatedWindowView* arrow(const std::string& name);
    void quests(std::initializer_list<const char*> ids);
    void rebuild();
    // Moves animations, display and loop forward together, without waiting in real time.
    void advance(double seconds);
};

}  // namespace taskstest
