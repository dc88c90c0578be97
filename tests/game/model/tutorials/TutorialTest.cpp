#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../profile/EnergyFixture.h"
#include "game/asset/common/tutorials/TutorialAsset.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/dataStorage/table/TutorTableRecord.h"
#include "game/model/screens/LocationType.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/ConditionStack.h"
#include "game/model/tutorials/ITutorialLayer.h"
#include "game/model/tutorials/TutorialControllerImpl.h"
#include "game/model/tutorials/TutorialImpl.h"
#include "game/model/tutorials/TutorialStepImpl.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfConditionUpdate.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/WindowDisplayParams.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

// "three" starts at level 1 with three click steps on the map, only the second a save
// point; "on_window" waits in the window "window_test"; the others only wait for their
// thresholds ("level5", "quest23", "quest7"), for an interview's end ("interview") or
// teach the searches and power-ups in a room ("find", "zoom", "bomb", "other_action").
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}, {"name": "6", "experience": 150}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true}
  ],
  "tutorial": [
    {"name": "three", "onEvent": {"type": "level", "status": "started", "value": "1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "a", "location": {"type": "screen", "value": "map"}},
                                        "highlight": {"type": "ui", "id": ["a"]}}},
      {"name": "2", "saveAfterComplete": true,
       "completionState": {"condition": {"type": "action", "id": "b", "location": {"type": "screen", "value": "map"}},
                           "highlight": {"type": "ui", "id": ["b"]}}},
      {"name": "3", "completionState": {"condition": {"type": "action", "id": "c", "location": {"type": "screen", "value": "map"}},
                                        "highlight": {"type": "ui", "id": ["c"]}}}]},
    {"name": "on_window", "onEvent": {"type": "quest", "status": "started", "value": "9.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "w", "location": "window_test"},
                                        "highlight": {"type": "ui", "id": ["w"]}}}]},
    {"name": "level5", "onEvent": {"type": "level", "status": "started", "value": "5"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "l", "location": {"type": "screen", "value": "map"}},
                                        "highlight": {"type": "ui", "id": ["l"]}}}]},
    {"name": "quest23", "onEvent": {"type": "quest", "status": "started", "value": "2.3:task"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "q", "location": "window_none"},
                                        "highlight": {"type": "ui", "id": ["q"]}}}]},
    {"name": "quest7", "onEvent": {"type": "quest", "status": "started", "value": "7"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "s", "location": "window_none"},
                                        "highlight": {"type": "ui", "id": ["s"]}}}]},
    {"name": "interview", "onEvent": {"type": "InterviewEnd", "status": "started", "value": "1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "i", "location": "window_none"},
                                        "highlight": {"type": "ui", "id": ["i"]}}}]},
    {"name": "find", "onEvent": {"type": "quest", "status": "started", "value": "8.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "stack", "location": {"type": "screen", "value": "play_room"}},
                                        "highlight": {"type": "item"}}}]},
    {"name": "find_two", "onEvent": {"type": "quest", "status": "started", "value": "8.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "stack", "index": 0, "location": {"type": "screen", "value": "play_room"}},
                                        "highlight": {"type": "item", "id": ["x", "y"]}}}]},
    {"name": "zoom", "onEvent": {"type": "quest", "status": "started", "value": "8.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "stack", "tutorEvent": "tutor_zoom", "location": {"type": "screen", "value": "play_room"}},
                                        "highlight": {"type": "item"}}}]},
    {"name": "bomb", "onEvent": {"type": "quest", "status": "started", "value": "8.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "powerup", "location": {"type": "screen", "value": "play_room"}},
                                        "highlight": {"type": "ui", "id": ["btn_bomb"]}}}]},
    {"name": "other_action", "onEvent": {"type": "quest", "status": "started", "value": "8.1"}, "step": [
      {"name": "1", "completionState": {"condition": {"type": "action", "id": "go", "location": {"type": "screen", "value": "play_room"}},
                                        "highlight": {"type": "ui", "id": ["btn_go"]}}}]}
  ]
}})";

// The player state with the tutorial notifications and the tutorial controller as the
// game maps them; each step announced ready is heard by its id.
struct TutorialTest : EnergyFixture {
    std::vector<std::string> ready;

    void SetUp() override {
        project = PROJECT;
        EnergyFixture::SetUp();
        mapShared<NtfTutorialStepReady, NtfTutorialStepCompleted, NtfTutorialCompleted,
                  NtfTutorialStepRequest, NtfDeactivateStep, NtfConditionTargetCLicked,
                  NtfManualConditionTargetCLicked, NtfResetTutorProgress, NtfRequestFirstTimePlay,
                  NtfSaveTutorState, NtfQuestStarted, NtfPlayRoomReady, NtfPlayRoomItemFound, NtfTutorZoomed,
                  NtfConditionUpdate, NtfRoomItemNameFilter, NtfPlayRoomPowerupActivated>();
        if (!in.hasMapping<ActorInjector>()) in.map<ActorInjector>().asSingleton();
        in.map<TutorialController>().toSingleton<TutorialControllerImpl>();
        listening.push_back(
            in.getInstance<NtfTutorialStepReady>()->add([this](const std::shared_ptr<TutorialStep>& step) {
                ready.push_back(std::static_pointer_cast<TutorialStepImpl>(step)->id());
            }));
    }
    void TearDown() override {
        if (in.hasMapping<TutorialController>()) controller().remove();
        EnergyFixture::TearDown();
    }
    template <class... N>
    void mapShared() {
        ((in.hasMapping<N>() ? void() : in.map<N>().asSingleton()), ...);
    }
    void begin(int level = 1) {
        storeProfile({{"level", level}});
        start();
        controller();
    }
    TutorialControllerImpl& controller() {
        return static_cast<TutorialControllerImpl&>(*in.getInstance<TutorialController>());
    }
    std::shared_ptr<TutorialImpl> tutor(const std::string& name) {
        return std::static_pointer_cast<TutorialImpl>(controller().getTutor(name));
    }
    // A new start of the game over the stored progress.
    void restart() {
        controller().remove();
        in.unmap<TutorialController>();
        in.map<TutorialController>().toSingleton<TutorialControllerImpl>();
        controller();
    }
    static std::shared_ptr<const IWindowDisplayParams> popup() {
        return std::make_shared<StandartWindowDisplayParams>(true);
    }
    // On the map, with the steps asked for as the map does once it is built.
    void enterMap() {
        enter(LocationType::MAP);
        request();
    }
    void click(const std::string& id) { in.getInstance<NtfConditionTargetCLicked>()->dispatch(id); }
    void request() { in.getInstance<NtfTutorialStepRequest>()->dispatch(); }
    void startRoomTutorials() { controller().checkStart(EventType::QUEST, EventStatus::STARTED, "8.1"); }
    std::string currentStep(const std::string& name) {
        const auto tutorial = tutor(name);
        return tutorial && tutorial->currentStep() ? tutorial->currentStep()->id() : "none";
    }
    std::shared_ptr<ConditionBase> conditionOf(const std::string& name) {
        return tutor(name)->currentStep()->condition();
    }
    int count(const std::string& type) {
        const auto types = caseTypes();
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
};

}  // namespace

// Quest thresholds compare case first, then quest; a threshold without a case is case 1.
// Levels compare as whole numbers; a started tutorial is never started again, and a start
// kind other than quest or level never starts its tutorial.
TEST_F(TutorialTest, TutorialsStartWhenTheQuestOrLevelReachesTheirThreshold) {
    begin();
    struct Case {
        const char* kind;
        const char* value;
        const char* tutorial;
        bool starts;
    } cases[] = {{"quest", "1.6", "quest7", false},   {"quest", "1.12", "quest7", true},
                 {"quest", "1.99", "quest23", false}, {"quest", "2.10", "quest23", true},
                 {"level", "4", "level5", false},     {"level", "5", "level5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        controller().checkStart(Enum::parse<EventType>(c.kind), EventStatus::STARTED, c.value);
        EXPECT_EQ(tutor(c.tutorial)->started(), c.starts);
    }
    const int index = tutor("quest23")->currentStepIndex();
    controller().checkStart(EventType::QUEST, EventStatus::STARTED, "3.1");
    EXPECT_EQ(tutor("quest23")->currentStepIndex(), index);
    controller().checkStart(EventType::INTERVIEW_END, EventStatus::STARTED, "1");
    EXPECT_FALSE(tutor("interview")->started()) << "only quest and level starts start anything";
}

TEST_F(TutorialTest, ALevelTutorialStartsAtRegistrationWhenThePlayerIsPastItsThreshold) {
    begin(6);
    EXPECT_TRUE(tutor("level5")->started());
    EXPECT_EQ(count("tutor_registered"), 11) << "one record made for each tutorial";
}

// A completed record keeps its tutorial out of the list: not found, never a target.
TEST_F(TutorialTest, ACompletedTutorialIsAbsent) {
    Value rows = Value::object();
    Value done = Value::object();
    done.set("steps", 1);
    done.set("completed", true);
    rows.set("three", done);
    store()->set("tutor", rows);
    begin();
    EXPECT_EQ(controller().getTutor("three"), nullptr);
    enterMap();
    EXPECT_FALSE(controller().isActiveTarget("a"));
    EXPECT_TRUE(ready.empty());
}

// The saved count moves only at the save point; a restart resumes after the last one.
// The last step completes the tutorial, which leaves the list.
TEST_F(TutorialTest, StepsSaveAtSavePointsAndARestartResumesAfterTheLastOne) {
    begin();
    enterMap();
    EXPECT_EQ(ready, (std::vector<std::string>{"three_1"}));
    click("other");
    EXPECT_EQ(currentStep("three"), "three_1") << "another target's click changes nothing";
    click("a");
    EXPECT_EQ(tutor("three")->steps(), 0);
    EXPECT_EQ(currentStep("three"), "three_2") << "the next step comes up at once on its screen";
    restart();
    EXPECT_EQ(currentStep("three"), "three_1") << "restarted in the second step: the first again";
    click("a");
    click("b");
    EXPECT_EQ(tutor("three")->steps(), 2);
    EXPECT_EQ(count("tutor_update"), 1);
    restart();
    EXPECT_EQ(currentStep("three"), "three_3") << "restarted in the third: the third again";
    const auto tutorial = tutor("three");
    click("c");
    EXPECT_TRUE(tutorial->completed());
    EXPECT_EQ(tutorial->steps(), 2);
    EXPECT_EQ(controller().getTutor("three"), nullptr);
    EXPECT_EQ(count("tutor_completed"), 1);
}

TEST_F(TutorialTest, AResetShowsTheStepAfterTheLastSavePointAgain) {
    begin();
    enterMap();
    click("a");
    click("b");
    ASSERT_EQ(currentStep("three"), "three_3");
    in.getInstance<NtfResetTutorProgress>()->dispatch("three");
    EXPECT_EQ(currentStep("three"), "three_3") << "the step completed last was a save point";
    restart();
    in.getInstance<NtfResetTutorProgress>()->dispatch("other");
    EXPECT_EQ(currentStep("three"), "three_3");
}

TEST_F(TutorialTest, AResetInTheSecondStepShowsTheFirstAndItsSaveIsWrittenAgain) {
    begin();
    enterMap();
    click("a");
    in.getInstance<NtfResetTutorProgress>()->dispatch("three");
    EXPECT_EQ(currentStep("three"), "three_1");
    click("a");
    click("b");
    EXPECT_EQ(tutor("three")->steps(), 2);
}

// A screen step is announced at once when its screen is current, and
// not again while it is in action; a step request brings it back after a deactivation,
// but only while no window is open. A window step comes up only under its window.
TEST_F(TutorialTest, StepsComeUpWhenTheirPlaceIsCurrent) {
    begin();
    enter(LocationType::MAP);
    request();
    ASSERT_EQ(ready, (std::vector<std::string>{"three_1"}));
    request();
    EXPECT_EQ(ready.size(), 1u) << "not again while in action";
    EXPECT_TRUE(controller().active());
    in.getInstance<NtfDeactivateStep>()->dispatch();
    windows->addWindow(window("window_test", popup()));
    ASSERT_NE(windows->topWindow(), nullptr);
    request();
    EXPECT_EQ(ready.size(), 1u) << "a screen step waits while a window is open";
    windows->closeAllWindows();
    slideOut();
    request();
    EXPECT_EQ(ready.size(), 2u) << "shown again after the deactivation";
    click("a");
    EXPECT_EQ(ready.back(), "three_2") << "its next step, started on its screen, is ready at once";

    ready.clear();
    controller().checkStart(EventType::QUEST, EventStatus::STARTED, "9.1");
    request();
    EXPECT_TRUE(ready.empty()) << "its window is not open";
    windows->addWindow(window("window_other", popup()));
    request();
    EXPECT_TRUE(ready.empty()) << "another window is on top";
    windows->closeAllWindows();
    slideOut();
    windows->addWindow(window("window_test", popup()));
    request();
    EXPECT_EQ(ready, (std::vector<std::string>{"on_window_1"}));
    EXPECT_TRUE(controller().isActiveTarget("w"));
    EXPECT_TRUE(controller().isActiveTarget("b")) << "both running tutorials answer";
}

namespace {

// A layer that keeps the step it shows, as the effects layer keeps it through the step's view.
struct HoldingLayer final : ITutorialLayer {
    std::shared_ptr<TutorialStep> shown;
    int cleared = 0;
    void clearAll() override {
        ++cleared;
        shown.reset();
    }
    void openDialog(std::vector<DialogLine>, std::string, std::function<void()>) override {}
};

}  // namespace

// The layer shows a step that holds the layer: it is still cleared by the step's
// deactivation, and the two go when the run lets go of them (a step shown at the run's
// end once kept the layer, and with it the whole run, alive).
TEST_F(TutorialTest, AShownStepClearsItsLayerAndDoesNotKeepItAlive) {
    auto layer = std::make_shared<HoldingLayer>();
    in.map<ITutorialLayer>().toValue(std::static_pointer_cast<ITutorialLayer>(layer));
    listening.push_back(in.getInstance<NtfTutorialStepReady>()->add(
        [shownOn = std::weak_ptr<HoldingLayer>(layer)](const std::shared_ptr<TutorialStep>& step) {
            if (const auto held = shownOn.lock()) held->shown = step;
        }));
    begin();
    enterMap();
    ASSERT_NE(layer->shown, nullptr);
    in.getInstance<NtfDeactivateStep>()->dispatch();
    EXPECT_EQ(layer->cleared, 1);
    EXPECT_EQ(layer->shown, nullptr);

    request();
    ASSERT_NE(layer->shown, nullptr) << "shown again";
    const std::weak_ptr<HoldingLayer> left = layer;
    controller().remove();
    in.unmap<TutorialController>();
    in.unmap<ITutorialLayer>();
    layer.reset();
    EXPECT_TRUE(left.expired()) << "the shown step keeps its layer";
}

// A search without ids completes at the next found item; with two ids any two found items
// complete it, but not while "index" names no item; a zoom lesson only on its own way.
// (Off the room screen no step is in action, so the tutorials stay where they are.)
TEST_F(TutorialTest, RoomConditionsCompleteOnFoundItemsAndZooms) {
    begin();
    startRoomTutorials();
    const auto found = in.getInstance<NtfPlayRoomItemFound>();
    const auto noIds = conditionOf("find");
    const auto twoIds = std::static_pointer_cast<ConditionStack>(conditionOf("find_two"));
    const auto zoom = conditionOf("zoom");
    EXPECT_EQ(twoIds->count(), 2);
    found->dispatch(nullptr);
    EXPECT_TRUE(noIds->completed()) << "no ids: the next found item completes it";
    EXPECT_EQ(twoIds->count(), 2) << "no room item is pointed at: found items do not count";
    EXPECT_FALSE(twoIds->completed());
    EXPECT_TRUE(twoIds->targets().empty());

    const auto zoomed = in.getInstance<NtfTutorZoomed>();
    zoomed->dispatch(-1);
    EXPECT_FALSE(zoom->completed()) << "zooming out does not teach zooming in";
    zoomed->dispatch(1);
    EXPECT_TRUE(zoom->completed());
}

TEST_F(TutorialTest, APowerUpCompletesOnlyThePowerUpLesson) {
    begin();
    startRoomTutorials();
    const auto bomb = conditionOf("bomb");
    const auto other = conditionOf("other_action");
    in.getInstance<NtfPlayRoomPowerupActivated>()->dispatch(nullptr);
    EXPECT_TRUE(bomb->completed());
    EXPECT_FALSE(other->completed());
    // A skip completes the step, which moves its tutorial on (here to its end).
    tutor("other_action")->skipCurrentStep(false);
    EXPECT_TRUE(other->completed());
    EXPECT_EQ(controller().getTutor("other_action"), nullptr);
}

TEST_F(TutorialTest, SkippingToTheEndCompletesInTheMiddleOfAStep) {
    begin();
    enterMap();
    const auto tutorial = tutor("three");
    bool announced = false;
    listening.push_back(in.getInstance<NtfTutorialCompleted>()->add(
        [&](const std::shared_ptr<Tutorial>& done) { announced = done == tutorial; }));
    tutorial->skipCurrentStep(true);
    EXPECT_TRUE(tutorial->completed());
    EXPECT_TRUE(announced);
    EXPECT_EQ(tutorial->currentStep(), nullptr);
}
