#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/hint/HinterView.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "game/view/windows/room/EnterHogWindowMediator.h"
#include "game/view/windows/room/LockedHogWindowView.h"
#include "game/view/windows/room/RoomDropItemMediator.h"
#include "game/view/windows/room/RoomDropItemView.h"
#include "game/view/windows/room/RoomPowerupItemView.h"
#include "game/view/windows/room/RoomPreviewView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/HeadlessSurface.h"
#include "support/DrawnBox.h"

using namespace game;
using Lines = std::vector<std::string>;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Buffs of fixed powers, in place of the player's.
struct PowerBuffs final : Buffs {
    std::map<std::string, double> powers;
    double getPower(const std::string& type) const override {
        const auto found = powers.find(type);
        return found == powers.end() ? 0 : found->second;
    }
};

// The general tutorial at one step, waiting for one target of this window.
struct WaitingStep final : TutorialStep {
    std::string condition = "click";
    bool lockScreen() const override { return false; }
    std::string locationId() const override { return "map"; }
    std::string conditionType() const override { return condition; }
};
struct GeneralTutor final : Tutorial {
    std::shared_ptr<WaitingStep> step = std::make_shared<WaitingStep>();
    const std::string& name() const override {
        static const std::string general = EnterHogWindowMediator::GENERAL_TUTOR;
        return general;
    }
    bool started() const override { return true; }
    bool completed() const override { return false; }
    std::shared_ptr<TutorialStep> tutorialStep() const override { return step; }
    int steps() const override { return 1; }
    int currentStepIndex() const override { return 1; }
    void skipCurrentStep() override {}
    void manualRunStep() override {}
};
struct WaitingTutorials final : TutorialController {
    std::shared_ptr<GeneralTutor> general = std::make_shared<GeneralTutor>();
    std::string target;
    std::shared_ptr<Tutorial> getTutor(const std::string& name) const override {
        return name == general->name() ? general : nullptr;
    }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return true; }
    bool isActiveTarget(const std::string& id) const override { return id == target; }
};

struct EnterHogWindowTest : roomflowtest::RoomFlowFixture {
    std::shared_ptr<PowerBuffs> buffs = std::make_shared<PowerBuffs>();

    void SetUp() override {
        RoomFlowFixture::SetUp();
        if (in.hasMapping<Buffs>()) in.unmap<Buffs>();
        in.map<Buffs>().toValue(std::static_pointer_cast<Buffs>(buffs));
        listening.push_back(in.getInstance<NtfMinigameOpen>()->add(
            [this](const auto& room) { heard.push_back("minigame " + room->roomName()); }));
    }
    std::shared_ptr<EnterHogWindowView> enter(const std::shared_ptr<PlayRoomProfile>& profile) {
        if (&in.getInstance<CurrentScreen>()->locationType() != &LocationType::MAP)
            enterLocation(LocationType::MAP);
        in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(profile);
        return shown<EnterHogWindowView>();
    }
    // The items of the drop list, in their order.
    static Lines drops(const EnterHogWindowView& window) {
        Lines ids;
        collect(window.dropList(), ids);
        return ids;
    }
    static void collect(platform::display::DisplayObject* object, Lines& ids) {
        if (const auto* drop = dynamic_cast<RoomDropItemView*>(object)) {
            ids.push_back(drop->item()->id().value_or("?"));
            return;
        }
        if (const auto* holder = dynamic_cast<platform::display::DisplayObjectContainer*>(object))
            for (int i = 0; i < holder->numChildren(); ++i) collect(holder->getChildAt(i).get(), ids);
    }
    void closeAll(const std::shared_ptr<EnterHogWindowView>& window) {
        closeFoodShop();
        click(window->closeButton());
        advance(1);
        turns();
    }
    std::shared_ptr<UserHealth> health() { return in.getInstance<UserHealth>(); }
    void closeFoodShop() {
        if (const auto shop = windows->getWindowByClass<FoodShopWindowView>()) windows->removeWindow(shop);
    }
    void touch(platform::display::DisplayObject* target, TouchPhase phase) {
        auto finger = std::make_shared<Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setTarget(target->sharedSelf());
        TouchEvent event({finger}, false, false);
        target->dispatchEvent(event);
    }
    int hints() {
        int count = 0;
        for (int i = 0; i < display.stage().numChildren(); ++i)
            count += dynamic_cast<HinterView*>(display.stage().getChildAt(i).get()) != nullptr;
        return count;
    }
};

}  // namespace

// The price panel shows the discount that the start button asks for and the opening
// spends: a buff of 4 % on a cost of 10 is 0.4, which counts as 1; 25 % is 2.5, which
// rounds up to 3. Short of the price by one the window stays, nothing opens and the food
// shop comes for the energy after the discount.
TEST_F(EnterHogWindowTest, ThePriceIsTheEnergyThatTheStartAsksAndTheOpeningSpends) {
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 10}]})");
    struct Case {
        double buff;
        bool bonusShown;
        std::string bonus;
        int32_t required;
    };
    for (const Case& c : {Case{0, false, "", 10}, Case{4, true, "-1", 9}, Case{25, true, "-3", 7}}) {
        buffs->powers[BuffTypes::ENERGY_COST_REDUCTION] = c.buff;
        const auto window = enter(dock);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->energyCost()->text(), "10") << c.buff;
        EXPECT_EQ(window->energyBonus()->visible(), c.bonusShown) << c.buff;
        EXPECT_EQ(window->energyBonus()->text(), c.bonus) << c.buff;
        // Short of the price by one the window stays.
        health()->setHealth(c.required - 1);
        click(window->startButton());
        EXPECT_TRUE(windows->windowActive(window)) << c.buff;
        EXPECT_TRUE(takeHeard().empty()) << c.buff;
        const auto shop = windows->getWindowByClass<FoodShopWindowView>();
        ASSERT_TRUE(shop) << "short of energy, the food shop opens";
        EXPECT_EQ(shop->requiredHealth(), c.required) << "with the energy after the discounts";
        closeAll(window);
    }

    const auto window = enter(dock);
    health()->setHealth(6);
    click(window->startButton());
    EXPECT_TRUE(windows->windowActive(window)) << "the window stays for the next press";
    EXPECT_TRUE(takeHeard().empty());
    closeFoodShop();
    health()->setHealth(7);
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"open dock"});
    EXPECT_EQ(health()->health(), 0) << "the opening spends the 7 that the window asked";
}

// A room at level 3 with 15 of its 30 points shows two full stars, a half star and two
// empty ones; at a level whose maximum is 0 the level's star is empty.
TEST_F(EnterHogWindowTest, TheStarsFillUpToTheLevelAndItsShareOfPoints) {
    const std::string levels = R"({"name": "dock", "roomSkillLevel": [{"name": "1", "skillPointsMax": 10},
        {"name": "2", "skillPointsMax": 20}, {"name": "3", "skillPointsMax": %s}, {"name": "4"}, {"name": "5"}]})";
    auto withMax = [&](const std::string& max) {
        std::string entry = levels;
        entry.replace(entry.find("%s"), 2, max);
        return entry;
    };
    const auto dock = room(withMax("30"), 3, 15);
    const std::vector<double> expected{1, 1, 0.5, 0, 0};
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(EnterHogWindowMediator::starFill(i, *dock), expected[i - 1]) << i;
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(window->star(i), nullptr) << i;
        ASSERT_NE(window->star(i)->mask(), nullptr) << i;
        EXPECT_FLOAT_EQ(window->star(i)->mask()->scaleX(), static_cast<float>(expected[i - 1])) << i;
    }
    closeAll(window);

    // A level without a points maximum has no share to show: its star stays empty.
    const auto unmeasured = room(withMax("0"), 3, 0);
    EXPECT_DOUBLE_EQ(EnterHogWindowMediator::starFill(2, *unmeasured), 1);
    EXPECT_DOUBLE_EQ(EnterHogWindowMediator::starFill(3, *unmeasured), 0);
}

// A key room whose level asks for no key hides the key price and opens without taking
// one; a mini-game room cannot summon an anomaly and opens as a mini-game.
TEST_F(EnterHogWindowTest, AKeyRoomAtNoKeysAndAMiniGameRoom) {
    const auto vault = room(R"({"name": "vault", "key": "pier_key", "roomSkillLevel": [
        {"name": "1", "enterCost": 2, "keysCount": 0}]})");
    in.getInstance<ItemsController>()->addItem("pier_key", 1, true);
    health()->setHealth(20);
    auto window = enter(vault);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->keysCount()->visible());
    EXPECT_FALSE(window->priceImage()->visible());
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"open vault"});
    EXPECT_EQ(in.getInstance<ItemsController>()->getItemCount("pier_key"), 1) << "no key is used";
    advance(1);
    turns();

    const auto pair =
        room(R"({"name": "warehouse_pair", "roomSkillLevel": [{"name": "1", "enterCost": 3}]})");
    pair->setGameMode(RoomGameModeType::MINIGAME_PAIR);
    window = enter(pair);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->anomalyButton()->disableState());
    EXPECT_FALSE(window->anomalyButton()->touchable());
    EXPECT_FALSE(window->exileButton()->visible());
    health()->setHealth(2);
    click(window->startButton());
    EXPECT_TRUE(takeHeard().empty()) << "the price is the room's, as for any room";
    closeFoodShop();
    health()->setHealth(3);
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"minigame warehouse_pair"});
    advance(1);
    turns();

    const auto hexagon =
        room(R"({"name": "square_hexagon", "roomSkillLevel": [{"name": "1", "enterCost": 3}]})");
    hexagon->setGameMode(RoomGameModeType::MINIGAME_HEXAGON);
    window = enter(hexagon);
    ASSERT_TRUE(window);
    click(window->startButton());
    EXPECT_EQ(takeHeard(), Lines{"minigame square_hexagon"});
}

// A summon or exile (the anomaly window's pin refresh) changes the anomaly panel and its
// buttons only; the glow turns at 0.4 and at 1 and is back at 0.7 after a refresh.
TEST_F(EnterHogWindowTest, AnAnomalyChangeRefreshesOnlyTheAnomalyPanel) {
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4,
        "softMoneyReward": 100, "userExperience": 10, "dropItem": [{"name": "coffee"}]}]})");
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    ASSERT_TRUE(until([&] { return !drops(*window).empty(); })) << "the list comes after the slide-in";
    EXPECT_EQ(window->anomalyImage()->imageSrc(), EnterHogWindowMediator::NO_ANOMALY_IMAGE);
    EXPECT_TRUE(window->anomalyButton()->visible());
    EXPECT_FALSE(window->exileButton()->visible());
    EXPECT_EQ(window->rewardText("money_panel", "txt_grey")->text(), "100");
    EXPECT_EQ(window->rewardText("money_panel", "txt_green")->text(), "");
    const Lines before = drops(*window);

    buffs->powers[BuffTypes::SOFT_MONEY_DROP] = 50;
    dock->setGameAnomaly(&AnomalyStack::GARGULY);
    in.getInstance<NtfUpdateMapPins>()->dispatch();
    EXPECT_EQ(window->anomalyImage()->imageSrc(), "anomaly/garguly.png");
    EXPECT_FALSE(window->anomalyButton()->visible());
    EXPECT_TRUE(window->exileButton()->visible());
    EXPECT_FLOAT_EQ(window->anomalyActive()->alpha(), EnterHogWindowMediator::GLOW_ALPHA);
    EXPECT_NE(window->anomalyActive()->filter(), nullptr);
    EXPECT_EQ(drops(*window), before) << "the anomaly's drops wait for the next opening";
    EXPECT_EQ(window->rewardText("money_panel", "txt_green")->text(), "")
        << "the rewards keep what they showed";

    dock->setGameAnomaly(nullptr);
    in.getInstance<NtfUpdateMapPins>()->dispatch();
    EXPECT_EQ(window->anomalyActive()->filter(), nullptr);
    EXPECT_TRUE(window->anomalyButton()->visible());

    bool rising = false;
    EXPECT_FLOAT_EQ(EnterHogWindowMediator::glowStep(0.4f, rising), 0.41f);
    EXPECT_TRUE(rising);
    EXPECT_FLOAT_EQ(EnterHogWindowMediator::glowStep(0.99f, rising), 1.0f) << "a rise ends at exactly 1";
    EXPECT_FLOAT_EQ(EnterHogWindowMediator::glowStep(1.0f, rising), 0.99f);
    EXPECT_FALSE(rising);
    EXPECT_FLOAT_EQ(EnterHogWindowMediator::glowStep(0.7f, rising), 0.69f) << "falling until 0.4";
}

// The drop list shows each item once, in its first group: an item that is a level drop
// and an anomaly drop stays in the level group; chests give way to their contents.
TEST_F(EnterHogWindowTest, EveryDropShowsOnceInItsFirstGroup) {
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4,
        "dropItem": [{"name": "coffee"}, {"name": "chest_small"}, {"name": "sandwich"}]}]})");
    dock->setGameAnomaly(&AnomalyStack::GARGULY);
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    ASSERT_TRUE(until([&] { return !drops(*window).empty(); }));
    // The chest gives its contents where it stands; the anomaly's "soft" is a level drop already.
    EXPECT_EQ(drops(*window), (Lines{"coffee", "soft", "bomb", "laser", "salt", "sandwich"}));
}

// A touch on the anomaly's picture that ends within 600 ms shows no hint; one held
// longer shows the hint of the room's anomaly, or of "no_anomaly".
TEST_F(EnterHogWindowTest, AHeldTouchOnTheAnomalyShowsItsHint) {
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4}]})");
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    UIImage* image = window->anomalyImage();
    touch(image, TouchPhase::Began);
    clock.advance(500);
    turns();
    touch(image, TouchPhase::Ended);
    clock.advance(500);
    turns();
    EXPECT_EQ(hints(), 0);
    touch(image, TouchPhase::Began);
    clock.advance(EnterHogWindowMediator::HINT_DELAY_MS);
    turns();
    ASSERT_EQ(hints(), 1);
    const HinterView* hint = nullptr;
    for (int i = 0; i < display.stage().numChildren() && !hint; ++i)
        hint = dynamic_cast<HinterView*>(display.stage().getChildAt(i).get());
    EXPECT_EQ(hint->messageText().empty(), false);
    touch(image, TouchPhase::Ended);
}

// The locked-room window names the room, shows its preview and closes from its button;
// a room name that is not a plain file name never reaches an address.
TEST_F(EnterHogWindowTest, TheLockedRoomWindowShowsTheRoomAndCloses) {
    const auto pier = registered(harbourRoom("pier"));
    windows->addWindow(std::make_shared<LockedHogWindowView>(pier));
    const auto window = shown<LockedHogWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowName(), "window_locked_hog");
    EXPECT_EQ(window->roomImage()->imageSrc(), "common/loca_previews/pier.png");
    click(window->closeButton());
    advance(1);
    turns();
    EXPECT_FALSE(windows->windowActive(window));

    for (const char* name : {"../secret", "rooms/pier", "", "app:/x", "{=$scale_factor}"})
        EXPECT_EQ(RoomPreviewView::previewSource(name), "") << name;
    EXPECT_EQ(RoomPreviewView::previewSource("room_bar"), "common/loca_previews/room_bar.png");
}

// A tutorial pointing at the start button: a tap outside it does nothing (unless the step
// takes any touch, which meets its condition only), a tap inside meets the condition and
// starts the room as the button would.
TEST_F(EnterHogWindowTest, ATutorialTapOnTheStartButtonStartsTheRoom) {
    const auto tutorials = std::make_shared<WaitingTutorials>();
    tutorials->target = "window_enter_hog#btn_start";
    if (in.hasMapping<TutorialController>()) in.unmap<TutorialController>();
    in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(tutorials));
    Lines clicked;
    listening.push_back(in.getInstance<NtfConditionTargetCLicked>()->add(
        [&](const std::string& id) { clicked.push_back(id); }));
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4}]})");
    health()->setHealth(10);
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    const platform::core::Value ids = platform::core::Value::list({"window_enter_hog#btn_start"});
    in.getInstance<NtfTutorPointerRequest>()->dispatch(ids, "map");
    UIButton* start = window->startButton();
    const platform::display::Point corner = start->localToGlobal({0, 0});
    const auto tap = in.getInstance<NtfSendGlobalTutorPoint>();

    tap->dispatch(nullptr, {corner.x - 5, corner.y - 5});
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(takeHeard().empty());
    tutorials->general->step->condition = "click_screen";
    tap->dispatch(nullptr, {corner.x - 5, corner.y - 5});
    EXPECT_EQ(clicked, Lines{"window_enter_hog#btn_start"}) << "any touch meets the step";
    EXPECT_TRUE(takeHeard().empty()) << "but does not press the button";

    in.getInstance<NtfTutorPointerRequest>()->dispatch(ids, "map");
    clicked.clear();
    tap->dispatch(nullptr, {corner.x + start->width() / 2, corner.y + start->height() / 2});
    EXPECT_EQ(clicked, Lines{"window_enter_hog#btn_start"});
    EXPECT_EQ(takeHeard(), Lines{"open dock"});
}

// A drop the player may not see yet (a quest item whose "show" is off) shows the unknown
// picture and no info until the player holds one; a shown one its picture and its info.
TEST_F(EnterHogWindowTest, AHiddenDropShowsTheUnknownPictureUntilOwned) {
    enterLocation(LocationType::MAP);
    const auto items = in.getInstance<ItemsController>();
    const auto mirror = items->getItemAsset("mirror");
    ASSERT_TRUE(mirror);
    ASSERT_EQ(items->getItemCount("mirror"), 0);
    int infos = 0;
    listening.push_back(in.getInstance<NtfShowItemInfo>()->add(
        [&](const std::shared_ptr<AssetItem>&, const std::string&) { ++infos; }));
    const auto renderer = [&](bool show) {
        auto view = std::make_shared<RoomDropItemView>(mirror, show);
        display.stage().addChild(view);
        EXPECT_TRUE(until([&] { return view->rootClip() != nullptr; }));
        auto* image = dynamic_cast<UIImage*>(view->rootClip()->getChildByName("drop_item_image"));
        EXPECT_TRUE(image);
        return std::pair{view, image};
    };
    const struct {
        bool show;
        int held;
        bool known;
    } cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.show) + " " + std::to_string(c.held));
        if (c.held) items->addItem("mirror", c.held, true);
        const auto [view, image] = renderer(c.show);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->imageSrc(), c.known ? mirror->imgSource() : RoomDropItemMediator::UNKNOWN_IMAGE);
        infos = 0;
        touch(image, TouchPhase::Began);
        touch(image, TouchPhase::Ended);
        EXPECT_EQ(infos, c.known ? 1 : 0);
        view->removeFromParent(true);
    }
}

// The start button keeps clear of every power-up slot and its count in the drawn frame:
// what the button draws and what each of the four slots draws, each seen with the other
// hidden, share no pixel, and no slot is cut short. The counts are two digits wide.
TEST_F(EnterHogWindowTest, TheStartButtonDrawsOverNoPowerUpSlotNorItsCount) {
    const auto items = in.getInstance<ItemsController>();
    for (const char* id : {"bomb", "laser", "flashLight", "overTime"}) items->addItem(id, 99, true);
    const auto dock = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4}]})");
    const auto window = enter(dock);
    ASSERT_TRUE(window);
    std::vector<RoomPowerupItemView*> slots;
    const auto gather = [&](auto& self, platform::display::DisplayObject* object) -> void {
        if (auto* slot = dynamic_cast<RoomPowerupItemView*>(object)) return slots.push_back(slot);
        if (const auto* holder = dynamic_cast<platform::display::DisplayObjectContainer*>(object))
            for (int i = 0; i < holder->numChildren(); ++i) self(self, holder->getChildAt(i).get());
    };
    ASSERT_TRUE(until([&] {
        slots.clear();
        gather(gather, window->powerupList());
        return slots.size() == 4 && std::all_of(slots.begin(), slots.end(), [](RoomPowerupItemView* slot) {
                   return slot->rootClip() != nullptr;
               });
    })) << slots.size()
        << " power-up slots built";
    for (RoomPowerupItemView* slot : slots) {
        const auto* count = dynamic_cast<UITextField*>(slot->rootClip()->getChildByName("count_txt"));
        ASSERT_TRUE(count);
        ASSERT_EQ(count->text(), "99");
    }

    platform::render::HeadlessSurface surface(1334, 750);
    UIButton* start = window->startButton();
    ASSERT_TRUE(start);
    start->setVisible(false);
    std::vector<testsupport::PixelBox> drawnSlots;
    drawnSlots.reserve(slots.size());
    for (RoomPowerupItemView* slot : slots)
        drawnSlots.push_back(testsupport::drawnBox(display, surface, *slot));
    start->setVisible(true);
    window->powerupList()->setVisible(false);
    const auto button = testsupport::drawnBox(display, surface, *start);
    window->powerupList()->setVisible(true);

    ASSERT_FALSE(button.empty()) << "the start button is drawn";
    for (size_t i = 0; i < drawnSlots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        EXPECT_FALSE(drawnSlots[i].empty()) << "the slot is drawn";
        // A slot cut by the list's edge would be narrower than the first.
        EXPECT_NEAR(drawnSlots[i].right - drawnSlots[i].left, drawnSlots[0].right - drawnSlots[0].left, 2)
            << drawnSlots[i] << " beside " << drawnSlots[0];
        EXPECT_FALSE(drawnSlots[i].intersects(button))
            << "the slot " << drawnSlots[i] << " lies under the start button " << button;
    }
}
