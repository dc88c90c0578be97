/*
 * Checks the bottom part of the HUD: the button that leads between the map and the player's room,
 * and the strip along the lower edge. A test typically starts the fixture with an unlock rule,
 * enters a location, opens the view and then acts through windows, clicks or notifications,
 * reading the outcome from the view and the fixture's records. The order matters, because the view
 * takes its look from the location and rule in force when it opens. The unlock rule is looked at
 * again when a window is removed, and that same moment leads to the room's tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/controlMenu/HudFixture.h"
#include "game/view/controlMenu/bottom/BottomMenuMediator.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonMediator.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"

using namespace game;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::Point;

namespace {

// The quests, with the ids a test has completed.
struct FakeQuests final : CollectionQuests {
    // Tests keep a pointer to the mapped object and change this list while the view is open, which
    // stands for quests being completed during play.
    std::vector<std::string> completed;
    std::optional<std::string> questCollectionId() const override { return std::nullopt; }
    bool isQuestCompleted(const std::string& id) const override {
        return std::find(completed.begin(), completed.end(), id) != completed.end();
    }
};

struct BottomHudTest : hudtest::HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        // The mappings are made in SetUp, ahead of any open(), so that each view gets its mediator
        // when a test opens it.
        mediators->map<BottomMenuView>().toMediator<BottomMenuMediator>();
        mediators->map<PlayerRoomButtonView>().toMediator<PlayerRoomButtonMediator>();
        // A singleton, so that decorIndicator() dispatches on the same object the mediator listens
        // to. With an instance for each request the dispatch would reach nobody.
        in.map<NtfDecorIndicatorChanged>().asSingleton();
    }
    void decorIndicator(bool on) { in.getInstance<NtfDecorIndicatorChanged>()->dispatch(on); }
    // Counts the marks instead of looking one up by name, so a mark added twice shows as 2.
    static int decorMarks(const PlayerRoomButtonView& view) {
        int marks = 0;
        for (const auto& child : view.rootClip()->children())
            marks += child->name() == PlayerRoomButtonMediator::DECOR_MARK;
        return marks;
    }
    // This overload hides the fixture's open(view), which is why it is called by its qualified
    // name here and in the strip's test.
    std::shared_ptr<PlayerRoomButtonView> open() {
        return HudFixture::open(std::make_shared<PlayerRoomButtonView>());
    }
};

}  // namespace

TEST_F(BottomHudTest, TheLevelRuleOpensTheRoomAfterTheLevelUpWindowClosesAndTheTutorialFollows) {
    // The rule asks for level 5 and the player starts at 4, so the single appendLevel() below just
    // meets it.
    start("level", "5", 4);
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_FALSE(view->roomButton()->visible());
    EXPECT_TRUE(view->roomButton()->disableState());

    // Level first, then the window: the room has to stay closed through both and open at the
    // removal.
    in.getInstance<UserLevel>()->appendLevel();
    const auto window = openWindow();
    // Reaching the level alone changes nothing; the window's removal does.
    EXPECT_FALSE(view->roomButton()->visible());
    windows->removeWindow(window);
    EXPECT_TRUE(view->roomButton()->visible());
    EXPECT_FALSE(view->roomButton()->disableState());

    // The tutorial is put off after the removal: not yet run after a wait of 250, run once after
    // 350 in all.
    wait(250);
    EXPECT_EQ(tutorials->tutorial->manualRuns, 0);
    wait(100);
    EXPECT_EQ(tutorials->tutorial->manualRuns, 1);
}

TEST_F(BottomHudTest, TheQuestRuleOpensTheRoomAtTheFirstWindowRemovalAfterTheQuest) {
    const auto quests = std::make_shared<FakeQuests>();
    // Mapped before start(), by pointer, so later additions to the list are seen without mapping
    // again.
    in.map<CollectionQuests>().toValue(quests);
    start("quest", "q_flat");
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_FALSE(view->roomButton()->visible());
    // Another quest done: still closed.
    quests->completed = {"q_other"};
    // Opens a window and removes it straight away, which gives the mediator a removal to check the
    // rule at.
    windows->removeWindow(openWindow());
    EXPECT_FALSE(view->roomButton()->visible());

    quests->completed.push_back("q_flat");
    const auto window = openWindow();
    EXPECT_FALSE(view->roomButton()->visible()) << "completing the quest alone opens nothing";
    windows->removeWindow(window);
    EXPECT_TRUE(view->roomButton()->visible());
    EXPECT_FALSE(view->roomButton()->disableState());
}

// The level rule is already met here, so every removal could lead to the tutorial. Three removals
// are tried: with a step saved, with a new window opened in the meantime, and with neither in the
// way.
TEST_F(BottomHudTest, TheTutorialWaitsForNoWindowAndNoSavedStep) {
    start("level", "1");
    enter(LocationType::MAP);
    open();
    // A saved step: nothing runs.
    tutorials->tutorial->saved = 1;
    windows->removeWindow(openWindow());
    // 400 is past the 350 by which the tutorial runs in the level test, so a count of 0 means that
    // it was held back, not that it is late.
    wait(400);
    EXPECT_EQ(tutorials->tutorial->manualRuns, 0);
    // A window open when the attempt comes: nothing runs either.
    tutorials->tutorial->saved = 0;
    windows->removeWindow(openWindow());
    // Opened after the removal but before the delayed attempt, so the check for open windows must
    // be made when the attempt comes.
    const auto other = openWindow();
    wait(400);
    EXPECT_EQ(tutorials->tutorial->manualRuns, 0);
    windows->removeWindow(other);
    wait(400);
    // Exactly one run: the two attempts that came to nothing were dropped and not saved up for
    // later.
    EXPECT_EQ(tutorials->tutorial->manualRuns, 1);
}

// The two strings go to start() unchanged, so a rule can be malformed in its type or in its value.
struct LockedRule {
    std::string type, value;
};

struct BottomHudLockedTest : BottomHudTest, ::testing::WithParamInterface<LockedRule> {};

TEST_P(BottomHudLockedTest, KeepsTheRoomLockedAtEveryWindowRemoval) {
    // Level 9 keeps a low level from being the reason for the lock. The rule {"room", "1"}, for
    // one, would be met if its type were read as a level.
    start(GetParam().type, GetParam().value, 9);
    enter(LocationType::MAP);
    const auto view = open();
    windows->removeWindow(openWindow());
    EXPECT_TRUE(view->roomButton()->disableState());
    EXPECT_FALSE(view->roomButton()->visible());
}

// A quest no case can answer for, a level that is no integer, an unknown or no type.
INSTANTIATE_TEST_SUITE_P(Rules, BottomHudLockedTest,
                         ::testing::Values(LockedRule{"quest", "1.2"}, LockedRule{"level", "five"},
                                           LockedRule{"", "1"}, LockedRule{"room", "1"}));

TEST_F(BottomHudTest, TheButtonSitsInTheCornerReaching20PixelsBelowTheScreen) {
    // A screen wider and taller than the design one.
    const auto size = std::make_shared<ScreenSize>();
    // Injected while the old mapping still stands. The mapping is then replaced, so that all who
    // ask for the screen size get this resized object.
    in.injectInto(size);
    in.unmap<ScreenSize>();
    in.map<ScreenSize>().toValue(size);
    // Resized before start() and open(), since the view is placed for the size it finds.
    size->resize(2000, 900);
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    const auto& scale = *in.getInstance<ScreenSize>()->uiScale();
    const auto& clip = view->rootClip();
    // Both axes take the vertical scale, so the button keeps its proportions on a screen of
    // another shape. The horizontal scale enters only into its position.
    EXPECT_FLOAT_EQ(clip->scaleX(), static_cast<float>(scale.scaleY()));
    EXPECT_FLOAT_EQ(clip->scaleY(), static_cast<float>(scale.scaleY()));
    // The right edge meets the scaled design width of 1334, and the lower edge lies 20 below the
    // scaled design height of 750.
    EXPECT_NEAR(view->x(), 1334 * scale.scaleX() - clip->width(), 0.01);
    EXPECT_NEAR(view->y(), 750 * scale.scaleY() - clip->height() + 20, 0.01);
    // On the map the room button shows and the map button does not.
    EXPECT_TRUE(view->roomButton()->visible());
    EXPECT_FALSE(view->mapButton()->visible());
}

TEST_F(BottomHudTest, InTheRoomTheMapButtonPulsesWithoutEndAndItsClickLeadsBackToTheMap) {
    start("level", "1");
    enter(LocationType::PLAYER_ROOM);
    const auto view = open();
    UIButton* map = view->mapButton();
    EXPECT_FALSE(view->roomButton()->visible());
    ASSERT_TRUE(map->visible());
    // Recorded before time is moved, so these are the values at rest that the click has to bring
    // back.
    const float restScale = map->scaleX();
    // During the pulse x marks the button's centre, so that it grows evenly. Subtracting half the
    // width gives the left edge, which is x again once the pivot is back at 0.
    const float restX = map->x() - map->width() / 2;
    struct Step {
        double seconds;  // since the last step
        float scale;     // times the recorded one
    };
    // Up in 0.7 s, back in 0.7 s, a rest of 1.2 s, and again.
    const Step steps[] = {{0.35, 1.15f}, {0.35, 1.3f}, {0.7, 1.f}, {0.6, 1.f}, {0.6, 1.f}, {0.7, 1.3f}};
    // The step times add up to 0.35, 0.7, 1.4, 2.0, 2.6 and 3.3 s. One round lasts 0.7 + 0.7 + 1.2
    // = 2.6 s, so the last step meets the second round at its peak of 1.3.
    for (const Step& step : steps) {
        advance(step.seconds);
        EXPECT_NEAR(map->scaleX(), restScale * step.scale, 1e-3);
    }

    // Clicked at the peak of the pulse, where scale, pivot and position all differ from rest, so
    // each has to be restored for the checks below to hold.
    map->onClick().dispatch(map);
    EXPECT_FLOAT_EQ(map->scaleX(), restScale);
    EXPECT_FLOAT_EQ(map->pivotX(), 0);
    EXPECT_NEAR(map->x(), restX, 0.01);
    advance(1);
    EXPECT_FLOAT_EQ(map->scaleX(), restScale);
    EXPECT_EQ(sounds().back(), PlayerRoomButtonMediator::EXIT_SOUND);
    EXPECT_EQ(changes, std::vector<std::string>{"map"});
}

TEST_F(BottomHudTest, TheDecorMarkFollowsTheIndicatorOnTheMapOnly) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_EQ(decorMarks(*view), 0);
    decorIndicator(true);
    // Switched on twice on purpose: the second signal must find the mark already there and add no
    // other.
    decorIndicator(true);
    ASSERT_EQ(decorMarks(*view), 1);
    // The mark lies on top of the button's clip and must not take the touches meant for the
    // button.
    EXPECT_FALSE(view->rootClip()->getChildByName(PlayerRoomButtonMediator::DECOR_MARK)->touchable());
    decorIndicator(false);
    EXPECT_EQ(decorMarks(*view), 0);

    // In the apartment no mark is ever added.
    enter(LocationType::PLAYER_ROOM);
    // A second view, opened after the change of location, because the place decides whether the
    // indicator is followed.
    const auto inRoom = open();
    decorIndicator(true);
    EXPECT_EQ(decorMarks(*inRoom), 0);
}

// An indicator set before the map shows (an upgrade that ended while the game was
// closed, found at start-up) shows its mark as the button opens.
TEST_F(BottomHudTest, AnIndicatorSetBeforeTheMapShowsItsMarkAtOnce) {
    start("level", "1");
    // Mapped only if the fixture has not already done so, as the controller set up below is to
    // share an existing one.
    if (!in.hasMapping<ActorInjector>()) in.map<ActorInjector>().asSingleton();
    in.map<NtfDecorUpgradeComplete>().asSingleton();
    in.map<NtfDecorNewUpgradeAvailable>().asSingleton();
    in.map<DecorController>().asSingleton();
    // No view is open yet to hear this change, so the mark must come from the state the controller
    // keeps, asked for as the button opens.
    in.getInstance<DecorController>()->setIndicator();
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_EQ(decorMarks(*view), 1);
    // From here on the open view follows the controller's signal, like any other change of the
    // indicator.
    in.getInstance<DecorController>()->clearIndicator();
    EXPECT_EQ(decorMarks(*view), 0);
    in.getInstance<DecorController>()->remove();
}

TEST_F(BottomHudTest, TheRoomButtonLeadsIntoTheApartment) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    // The click signal is dispatched directly with the button as its argument, so no touch has to
    // be aimed at the button.
    view->roomButton()->onClick().dispatch(view->roomButton());
    EXPECT_EQ(changes, std::vector<std::string>{"player_room"});
}

TEST_F(BottomHudTest, APointerRequestForEitherButtonPointsAtTheRoomButtonsDownPicture) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    std::vector<DisplayObject*> pointed;
    // Keeps what listenForPointer() returns for the length of the test, so that requests go on
    // being recorded in the list.
    const auto shown = listenForPointer(pointed);
    const auto request = in.getInstance<NtfTutorPointerRequest>();
    // A target that belongs to another panel must be passed over without pointing at anything.
    request->dispatch(Value::fromJson(R"(["control_map_ui_control_navigation_panel#puzzles"])"), "map");
    EXPECT_TRUE(pointed.empty());
    for (const char* button : {"btn_smh", "btn_map"}) {
        // Builds a list such as ["x", id]. With the id in second place, the request is answered
        // only if the whole list is searched and not just its first entry.
        request->dispatch(Value::fromJson("[\"x\", \"" + view->tutorId(button) + "\"]"), "map");
    }
    DisplayObject* down = view->roomButton()->stateClip(ButtonStateConst::STATE_DOWN);
    ASSERT_NE(down, nullptr);
    // Two requests, one picture: on the map the request for the map button is also answered with
    // the room button's.
    EXPECT_EQ(pointed, (std::vector<DisplayObject*>{down, down}));
}

TEST_F(BottomHudTest, ATutorialHitOnTheRoomButtonCountsOnlyInsideTheButtonDuringAManualStep) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    std::vector<std::string> clicked;
    const auto manual = in.getInstance<NtfManualConditionTargetCLicked>()->add(
        [&](const std::string& id) { clicked.push_back(id); });
    // The request comes first because it is what makes the mediator listen for the tutorial points
    // sent below.
    in.getInstance<NtfTutorPointerRequest>()->dispatch(
        Value::fromJson("[\"" + view->tutorId("btn_smh") + "\"]"), "map");
    const auto point = in.getInstance<NtfSendGlobalTutorPoint>();
    // The middle of the view, worked out from where it was really placed, so the test holds for
    // any screen size.
    const Point inside{view->x() + view->width() / 2, view->y() + view->height() / 2};
    tutorials->target = view->tutorId("btn_smh");
    // Not a manual step; then outside the button: nothing, and it keeps listening.
    point->dispatch(nullptr, inside);
    tutorials->manual = true;
    // One pixel left of the view at the same height: a near miss that must neither count nor end
    // the listening.
    point->dispatch(nullptr, Point{view->x() - 1, inside.y});
    EXPECT_TRUE(clicked.empty());
    point->dispatch(nullptr, inside);
    EXPECT_EQ(clicked, std::vector<std::string>{view->tutorId("btn_smh")});
    // The accepted hit also does what a click on the button does and leads into the room.
    EXPECT_EQ(changes, std::vector<std::string>{"player_room"});
    // Heard once.
    point->dispatch(nullptr, inside);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(BottomHudTest, TheBottomStripIsDockedWithItsBackgroundAcrossTheBar) {
    start("level", "1");
    // Opened without entering a location first. The flag given to the constructor is the one
    // showButtonInRoom() returns.
    const auto bar = HudFixture::open(std::make_shared<BottomMenuView>(true));
    EXPECT_TRUE(bar->showButtonInRoom());
    ASSERT_NE(bar->bg(), nullptr);
    EXPECT_FLOAT_EQ(bar->bg()->width(), bar->width());
    // The bar reports a fixed height of 100 for its layout, whatever its pictures measure.
    EXPECT_EQ(bar->fakeBounds().height, 100);
}
