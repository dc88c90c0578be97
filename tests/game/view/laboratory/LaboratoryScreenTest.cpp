#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LaboratoryFixture.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/research/CraftItem.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LabClips.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/windows/bank/BankWindowView.h"

using namespace labtest;
using game::CraftSlotView;

namespace {

struct LaboratoryScreenTest : LaboratoryFixture {};

constexpr double HOUR = 3'600'000;

}  // namespace

// Entering with two running researches and the second slot locked shows the first one in
// the first slot and the second nowhere; the locked slot offers its item.
TEST_F(LaboratoryScreenTest, RunningResearchesFillTheOpenSlotsInOrder) {
    const auto first = research("bp_tide_chart");
    research("bp_harbour_kit");
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    EXPECT_EQ(labScreen->slot1->craftItem(), first);
    EXPECT_EQ(labScreen->slot1->state(), CraftSlotView::State::RUNNING);
    EXPECT_EQ(labScreen->slot2->craftItem(), nullptr);
    EXPECT_EQ(labScreen->slot2->state(), CraftSlotView::State::LOCKED);
    EXPECT_TRUE(labScreen->slot2->btnBuy()->visible());
}

// A taken result empties its slot and disables the cards; a second later the laboratory
// asks for the map, once, and the screen leaving the stage for it reports its room closed,
// once.
TEST_F(LaboratoryScreenTest, ATakenResultReturnsToTheMapASecondLater) {
    in.getInstance<game::ItemsController>()->addItem("bp_tide_chart", 1, true);
    const auto done = research("bp_tide_chart", 2 * HOUR);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot1->state(), CraftSlotView::State::READY);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    EXPECT_FALSE(labScreen->recipeList->cards()[0]->disabled());
    click(labScreen->slot1->btnTake());
    EXPECT_EQ(researches->taken, std::vector<std::string>{done->id()});
    EXPECT_TRUE(labScreen->slot1->isEmpty());
    EXPECT_TRUE(labScreen->recipeList->cards()[0]->disabled());
    play(0.9);
    EXPECT_EQ(noCrafts, 0);
    EXPECT_EQ(mapRequests, 0);
    EXPECT_TRUE(closedRooms.empty());
    play(0.2);
    EXPECT_EQ(noCrafts, 1);
    EXPECT_EQ(mapRequests, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
    enterLocation(game::LocationType::MAP);
    play(1.5);
    EXPECT_EQ(noCrafts, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
}

// The close button before the second has passed leaves for the map once: the pending
// close goes with the screen.
TEST_F(LaboratoryScreenTest, ClosingBeforeTheSecondLeavesOnce) {
    research("bp_tide_chart", 2 * HOUR);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    click(labScreen->slot1->btnTake());
    auto* close = dynamic_cast<game::UIButton*>(
        labScreen->topMenu->rootClip() ? labScreen->topMenu->rootClip()->getChildByName("btn_close")
                                       : nullptr);
    ASSERT_TRUE(close);
    click(close);
    EXPECT_EQ(mapRequests, 1);
    play(1.5);
    EXPECT_EQ(noCrafts, 0);
    EXPECT_EQ(mapRequests, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
}

// With both slots busy a start shows the hint for three seconds and takes nothing; a
// speed-up's hard currency shows on the top bar at once.
TEST_F(LaboratoryScreenTest, BusySlotsHintAndASpeedUpShowsOnTheTopBar) {
    const auto items = in.getInstance<game::ItemsController>();
    items->addItem("harbour_lab_slot", 1, true);
    items->addItem("bp_tide_chart", 1, true);
    items->addItem("ink", 1, true);
    items->addItem("paper", 3, true);
    in.getInstance<game::UserSoftCurrencyValue>()->appendSoftCurrencyValue(100);
    in.getInstance<game::UserHardCurrencyValue>()->appendHardCurrencyValue(10);
    research("bp_tide_chart");
    research("bp_harbour_kit");
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot2->state(), CraftSlotView::State::RUNNING);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    const auto card = labScreen->recipeList->cards()[0];
    ASSERT_TRUE(card->startButton() && card->startButton()->visible());
    click(card->startButton());
    EXPECT_TRUE(card->hinter()->visible());
    EXPECT_EQ(items->getItemCount("bp_tide_chart"), 1);
    EXPECT_EQ(items->getItemCount("paper"), 3);
    play(2.9);
    EXPECT_TRUE(card->hinter()->visible());
    play(0.2);
    EXPECT_FALSE(card->hinter()->visible());

    const auto hard = in.getInstance<game::UserHardCurrencyValue>();
    const int32_t before = hard->hardCurrencyValue();
    click(labScreen->slot1->btnSpeed());
    EXPECT_EQ(hard->hardCurrencyValue(), before - 6);
    EXPECT_EQ(labScreen->topMenu->hardValue()->text(), std::to_string(before - 6));
}

namespace {

// A tutorial whose current step waits for the targets it is told.
struct SlotTutorials : game::TutorialController {
    std::set<std::string> targets;
    std::shared_ptr<game::Tutorial> getTutor(const std::string&) const override { return nullptr; }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return !targets.empty(); }
    bool isActiveTarget(const std::string& id) const override { return targets.count(id) > 0; }
};

struct LabTutorialTest : LaboratoryFixture {
    std::shared_ptr<SlotTutorials> tutorials = std::make_shared<SlotTutorials>();
    std::vector<std::pair<std::shared_ptr<platform::display::DisplayObject>, std::string>> pointers;
    std::vector<std::string> clicked;
    std::vector<platform::mvc::ScopedConnection> heard;

    void SetUp() override {
        LaboratoryFixture::SetUp();
        if (HasFatalFailure()) return;
        in.map<game::TutorialController>().toValue(
            std::static_pointer_cast<game::TutorialController>(tutorials));
        heard.push_back(in.getInstance<game::NtfShowTutorItem>()->add(
            [this](const auto& target, const platform::display::Point&, const std::string& side) {
                pointers.emplace_back(target, side);
            }));
        heard.push_back(in.getInstance<game::NtfConditionTargetCLicked>()->add(
            [this](const std::string& id) { clicked.push_back(id); }));
    }
    void TearDown() override {
        heard.clear();
        LaboratoryFixture::TearDown();
    }
    // The tutorial asks for a pointer at the target among others.
    void ask(const std::string& target) {
        tutorials->targets = {target};
        in.getInstance<game::NtfTutorPointerRequest>()->dispatch(
            platform::core::Value::list({std::string("map#pin"), target}), "laboratory");
    }
    void tapAt(platform::display::DisplayObject& object, float dx = 0) {
        const auto bounds = object.getBounds(nullptr);
        in.getInstance<game::NtfSendGlobalTutorPoint>()->dispatch(
            nullptr,
            platform::display::Point{bounds.x + bounds.width / 2 + dx, bounds.y + bounds.height / 2});
    }
};

constexpr const char* TAKE = "control_craft_craft_slot#btn_take";
constexpr const char* SPEED = "control_craft_craft_slot#btn_speed";

// Only the first slot answers: the pointer stands above the take button's idle state, on
// the stage; a tutorial tap beside it does nothing, one on it reports the target and takes
// the result.
TEST_F(LabTutorialTest, ThePointedTakeButtonTakesTheResult) {
    auto* items = in.getInstance<game::ItemsController>().get();
    items->addItem("harbour_lab_slot", 1, true);
    items->addItem("bp_tide_chart", 1, true);
    const auto done = research("bp_tide_chart", 2 * HOUR);
    research("bp_harbour_kit", 2 * HOUR);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot1->state(), CraftSlotView::State::READY);
    ASSERT_EQ(labScreen->slot2->state(), CraftSlotView::State::READY);
    auto* take = labScreen->slot1->btnTake();
    ASSERT_TRUE(take);

    ask(TAKE);
    ASSERT_EQ(pointers.size(), 1u) << "the second slot does not answer";
    EXPECT_EQ(pointers[0].first.get(), take->stateClip(game::ButtonStateConst::STATE_OUT));
    EXPECT_TRUE(pointers[0].first->stage()) << "the pointer's target is on the stage";
    EXPECT_EQ(pointers[0].second, "top");

    tapAt(*take, take->getBounds(nullptr).width);
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(researches->taken.empty());
    tapAt(*take);
    EXPECT_EQ(clicked, std::vector<std::string>{TAKE});
    EXPECT_EQ(researches->taken, std::vector<std::string>{done->id()});
    tapAt(*take);
    EXPECT_EQ(clicked.size(), 1u) << "one tap a pointer";
}

// The pointed speed-up button opens the bank when the hard currency is short, and the
// research runs on; with enough it finishes the research for its price. The three buttons
// loop the laboratory's animation.
TEST_F(LabTutorialTest, ThePointedSpeedButtonOpensTheBankOrPays) {
    in.getInstance<game::ItemsController>()->addItem("bp_tide_chart", 1, true);
    const auto hard = in.getInstance<game::UserHardCurrencyValue>();
    hard->appendHardCurrencyValue(2 - hard->hardCurrencyValue());
    research("bp_tide_chart");
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot1->state(), CraftSlotView::State::RUNNING);
    for (auto* button :
         {labScreen->slot1->btnBuy(), labScreen->slot1->btnSpeed(), labScreen->slot1->btnTake()}) {
        ASSERT_TRUE(button);
        auto* anim =
            dynamic_cast<platform::display::DisplayObjectContainer*>(button->getChildByName("_anim"));
        ASSERT_TRUE(anim) << button->name();
        const game::AnimatedWindowView* looping = nullptr;
        for (int i = 0; i < anim->numChildren() && !looping; ++i)
            looping = dynamic_cast<game::AnimatedWindowView*>(anim->getChildAt(i).get());
        ASSERT_TRUE(looping) << button->name();
        EXPECT_EQ(looping->source(), "app:/common/x1/control_craft.zip_vanim");
    }
    auto* speed = labScreen->slot1->btnSpeed();
    const auto list = in.getInstance<game::WindowsList>();

    ask(SPEED);
    ASSERT_EQ(pointers.size(), 1u);
    tapAt(*speed);
    EXPECT_EQ(clicked, std::vector<std::string>{SPEED});
    EXPECT_TRUE(list->getWindowByClass<game::BankWindowView>());
    EXPECT_EQ(hard->hardCurrencyValue(), 2);
    play(1.1);
    EXPECT_EQ(labScreen->slot1->state(), CraftSlotView::State::RUNNING);
    list->closeAllWindows();
    play(0.5);

    hard->appendHardCurrencyValue(6);
    ask(SPEED);
    tapAt(*speed);
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_EQ(hard->hardCurrencyValue(), 2);
    play(1.1);
    EXPECT_EQ(labScreen->slot1->state(), CraftSlotView::State::READY);
}

// A recipe card points below its part; a tutorial tap on it reports the target and starts
// the research at once when the card can: short of a requirement it only reports.
TEST_F(LabTutorialTest, ThePointedCardStartsItsResearchWhenItCan) {
    const auto items = in.getInstance<game::ItemsController>();
    items->addItem("bp_tide_chart", 1, true);
    items->addItem("ink", 1, true);
    in.getInstance<game::UserSoftCurrencyValue>()->appendSoftCurrencyValue(100);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    const auto card = labScreen->recipeList->cards()[0];
    auto* result = game::labclips::find(card.get(), "slot_result");
    ASSERT_TRUE(result);
    const std::string target = "control_craft_recipe_panel#slot_result";

    ask(target);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].first.get(), result);
    EXPECT_TRUE(result->stage());
    EXPECT_EQ(pointers[0].second, "bottom");
    tapAt(*result);
    EXPECT_EQ(clicked, std::vector<std::string>{target});
    EXPECT_EQ(items->getItemCount("bp_tide_chart"), 1) << "the paper is short: nothing starts";

    items->addItem("paper", 3, true);
    play(0.1);
    ask(target);
    tapAt(*result, result->getBounds(nullptr).width);
    EXPECT_EQ(clicked.size(), 1u) << "beside the part";
    tapAt(*result);
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_EQ(items->getItemCount("bp_tide_chart"), 0) << "the research started";
}

}  // namespace
