/*
 * Drives one play-bar slot at a time over a running room and reads the effect of taps and
 * notifications on the stock of items, the bomb count, the recorded sounds and the slot's display
 * objects. Each slot test starts the room with play(), then slot() puts a view on the stage and
 * waits for its clip; tap() hands it a touch directly, while the picture test goes through the
 * display's input. Time passes by hand through passMs() and advance(), so cooldowns and tweens
 * stand still between steps. The test of the overtime command needs no room and runs on a bare
 * injector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PowerUpsFixture.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/command/room/AnimatePowerUpSlotOverTime.h"
#include "game/model/powerUPs/RoomTimeWarningLevel.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/room/panels/SlotPowerUpMediator.h"
#include "game/view/room/panels/SlotPowerUpView.h"
#include "game/view/tutorial/StackItemsMediator.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/InputEvent.h"
#include "support/PngBytes.h"

using namespace poweruptest;

namespace {

// Each path is both given to slot() and expected back from heardSounds(), so a match shows that
// the slot played the sound it was made with.
constexpr const char* BOMB_SOUND = "app:/common/sounds/sounds/PowerUpBomb.mp3";
constexpr const char* LASER_SOUND = "app:/common/sounds/sounds/PowerUpLaser.mp3";

// A slot of the play bar on the stage over the pier in play, its clip in.
struct SlotPowerUpTest : PowerUpsFixture {
    // Holds the views made by slot(), so that TearDown() can take them off the stage even after a
    // test's own pointers are gone.
    std::vector<std::shared_ptr<SlotPowerUpView>> slots;
    // Index into the fixture's sounds() from which heardSounds() reads; slot() moves it, so a
    // second slot in one test would restart the count.
    size_t soundsBefore = 0;

    // The base goes first because the pack and the mediator mapping use what it sets up. The
    // mapping is in place before a test puts a slot on the stage.
    void SetUp() override {
        PowerUpsFixture::SetUp();
        std::ifstream file(fs::path(testsupport::contentDir()) / "ui/common/x1/control_room_ui.json");
        installPack("common/x1/control_room_ui.zip", windowtest::json::parse(file));
        mediators->map<SlotPowerUpView>().toMediator<SlotPowerUpMediator>();
    }
    // The slots leave the stage while the display and the injector still stand; the base is torn
    // down last.
    void TearDown() override {
        for (const auto& slot : slots) slot->removeFromParent();
        slots.clear();
        PowerUpsFixture::TearDown();
    }
    // The image is there once the clip has been loaded, so callers may use view->image() straight
    // away. The sound mark is set at the very end, which keeps sounds from the room's start and
    // the slot's creation out of heardSounds().
    std::shared_ptr<SlotPowerUpView> slot(const std::string& type, const std::string& sound) {
        auto view = std::make_shared<SlotPowerUpView>(type, sound);
        display.stage().addChild(view);
        slots.push_back(view);
        EXPECT_TRUE(until([&] { return view->image() != nullptr; })) << "the slot's clip";
        turns();
        soundsBefore = sounds().size();
        return view;
    }
    // Sends a single touch in its Began phase and no Ended, so the tests using it rely on the slot
    // acting as the finger goes down. The event goes straight to the view, which means position
    // and overlapping objects play no part.
    void tap(const std::shared_ptr<SlotPowerUpView>& view) {
        auto finger = std::make_shared<platform::display::Touch>(1);
        finger->setPhase(platform::display::TouchPhase::Began);
        finger->setTapCount(1);
        finger->setTarget(view);
        platform::display::TouchEvent event({finger}, false, false);
        view->dispatchEvent(event);
    }
    // The slot sounds since the slot was made.
    std::vector<std::string> heardSounds() {
        // Sounds whose path has neither "PowerUp" nor "Click" are dropped, so other sounds of the
        // room cannot upset an exact comparison.
        std::vector<std::string> out;
        for (size_t i = soundsBefore; i < sounds().size(); ++i) {
            const std::string& sound = sounds()[i];
            if (sound.find("PowerUp") != std::string::npos || sound.find("Click") != std::string::npos)
                out.push_back(sound);
        }
        return out;
    }
};

}  // namespace

// The taps fall at 0, 1000 and 1500 ms, and the stock goes 2, 1, 1, 0. The cooldown therefore
// outlasts the first second and is over by 1.5 s. It also runs from the tap that was used: had the
// refused tap restarted it, only 500 ms would have passed at the third.
TEST_F(SlotPowerUpTest, ASecondTapWithinTheCooldownUsesNothing) {
    play();
    const auto bomb = slot("bomb", BOMB_SOUND);
    const int32_t owned = items()->getItemCount("bomb");
    ASSERT_EQ(owned, 2);
    tap(bomb);
    EXPECT_EQ(opened->bombUseCount, 1);
    EXPECT_FLOAT_EQ(bomb->alpha(), SlotPowerUpMediator::DIMMED) << "cooling down";
    passMs(1000);
    tap(bomb);
    EXPECT_EQ(items()->getItemCount("bomb"), owned - 1) << "one item for taps at 0 and 1 s";
    EXPECT_EQ(heardSounds(), std::vector<std::string>{BOMB_SOUND}) << "the second tap plays nothing";
    passMs(500);
    tap(bomb);
    EXPECT_EQ(items()->getItemCount("bomb"), owned - 2) << "two for taps at 0 and 1.5 s";
    EXPECT_EQ(opened->bombUseCount, 2);
}

// The click sound takes the place of the laser's own sound, since nothing was used.
TEST_F(SlotPowerUpTest, WithNoneOwnedATapOpensTheBuyWindow) {
    play();
    const auto laser = slot("laser", LASER_SOUND);
    ASSERT_EQ(items()->getItemCount("laser"), 0);
    tap(laser);
    EXPECT_EQ(heardSounds(), std::vector<std::string>{SlotPowerUpMediator::CLICK_SOUND});
    const auto buy = shown<BuyPowerUpWindowView>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->powerName(), "laser");
}

TEST_F(SlotPowerUpTest, ALaserTapWhileAMarkerStandsDoesNothingAtAll) {
    play();
    // One laser is owned, so an empty stock cannot be the reason the tap does nothing; without it
    // the tap would click and open the buy window.
    items()->addItem("laser", 1, true);
    const auto laser = slot("laser", LASER_SOUND);
    markers->marked.push_back(searched().at(0));
    tap(laser);
    EXPECT_TRUE(heardSounds().empty());
    EXPECT_EQ(items()->getItemCount("laser"), 1);
    // Off the room screen the marker test never applies.
    markers->roomScreen = false;
    tap(laser);
    EXPECT_EQ(items()->getItemCount("laser"), 0);
}

// The slot is dim from the start, before any tap, so here the dimming does not come from a
// cooldown. The scale of 1 half a second into the pulse shows that the notification was ignored as
// well.
TEST_F(SlotPowerUpTest, AnExcludedSlotIsDimmedAndTakesNeitherTapsNorPulses) {
    // The demo's bomb is excluded from night rooms.
    play("night", 4, 0);
    const auto bomb = slot("bomb", BOMB_SOUND);
    EXPECT_FLOAT_EQ(bomb->alpha(), SlotPowerUpMediator::DIMMED);
    tap(bomb);
    EXPECT_EQ(opened->bombUseCount, 0);
    in.getInstance<NtfAnimatePowerUp>()->dispatch("bomb", true);
    advance(0.5);
    EXPECT_FLOAT_EQ(bomb->image()->scaleX(), 1);
}

TEST_F(SlotPowerUpTest, APulseGrowsAndWobblesTheImageUntilStoppedAndEndsWithTheSlot) {
    play();
    const auto bomb = slot("bomb", BOMB_SOUND);
    auto* image = bomb->image();
    // The resting place is kept because stopping the pulse must restore x along with scale and
    // rotation.
    const float x = image->x();
    in.getInstance<NtfAnimatePowerUp>()->dispatch("laser", true);
    advance(0.5);
    EXPECT_FLOAT_EQ(image->scaleX(), 1) << "another kind's pulse";
    in.getInstance<NtfAnimatePowerUp>()->dispatch("bomb", true);
    advance(0.9);
    EXPECT_GT(image->scaleX(), 1.2f);
    // 0.9 s and 0.2 s put the pulse at 1.1 s, just past the point where the wobble begins.
    advance(0.2);
    EXPECT_NE(image->rotation(), 0) << "the wobble starts a second in";
    // An empty kind with false stops the pulse without naming the slot. The values are back at
    // once, with no time advanced in between.
    in.getInstance<NtfAnimatePowerUp>()->dispatch("", false);
    EXPECT_FLOAT_EQ(image->scaleX(), 1);
    EXPECT_FLOAT_EQ(image->rotation(), 0);
    EXPECT_FLOAT_EQ(image->x(), x);
    in.getInstance<NtfAnimatePowerUp>()->dispatch("bomb", true);
    advance(0.3);
    // This reference keeps the image alive after its slot leaves the stage, so the pointer handed
    // to containsTweens() still refers to a live object.
    const auto shared = image->shared_from_this();
    bomb->removeFromParent();
    EXPECT_FALSE(juggler.containsTweens(shared.get())) << "the slot's tweens end with it";
}

TEST(AnimatePowerUpSlotOverTimeTest, TheOvertimeSlotPulsesWhenTheWarningChangesToOneOrTwo) {
    platform::mvc::Injector in;
    in.map<RoomTimeWarningLevel>().asSingleton();
    in.map<NtfAnimatePowerUp>().asSingleton();
    int pulses = 0;
    platform::mvc::ScopedConnection heard = in.getInstance<NtfAnimatePowerUp>()->add(
        [&](const std::string& kind, bool on) { pulses += kind == "overTime" && on; });
    // Each call makes a new command, so the last level heard must outlive it in the
    // RoomTimeWarningLevel singleton of the injector.
    const auto warn = [&](int level) {
        AnimatePowerUpSlotOverTime command;
        command.inject(in);
        command.execute(level);
    };
    // Pulses come at the first 1 (from 0), at the 2 (from 1) and at the closing 1 (from 0), which
    // makes three. Repeated levels and the changes to 0 add none.
    for (int level : {0, 0, 1, 1, 1, 2, 0, 1}) warn(level);
    EXPECT_EQ(pulses, 3);
    // The next room's first level is the last one heard: no pulse at its start.
    pulses = 0;
    warn(1);
    EXPECT_EQ(pulses, 0);
}

TEST_F(SlotPowerUpTest, ATapSpendsNothingWithoutARegistryNorABombWithNothingSearched) {
    play();
    const auto bomb = slot("bomb", BOMB_SOUND);
    const int32_t owned = items()->getItemCount("bomb");
    // Held here while unmapped, so that the very same registry can be mapped again for the second
    // half.
    const auto registry = in.getInstance<PowerUPs>();
    in.unmap<PowerUPs>();
    tap(bomb);
    EXPECT_EQ(items()->getItemCount("bomb"), owned);
    in.map<PowerUPs>().toValue(registry);
    // The last item in its flight: nothing is searched any more.
    for (const auto& item : searched()) item->setVisible(false);
    tap(bomb);
    EXPECT_EQ(items()->getItemCount("bomb"), owned);
    EXPECT_TRUE(heardSounds().empty());
    EXPECT_EQ(opened->bombUseCount, 0);
}

// The slot shows its record's picture in its image control, drawn over the cooldown overlay
// and the slot's background; a finger put down on the picture uses one power-up.
TEST_F(SlotPowerUpTest, TheSlotShowsItsPictureAndAFingerOnThePictureUsesOne) {
    // The picture is written before the slot is made, so that the slot finds it in storage when it
    // loads its record's image.
    write(dir / "storage/common/items/bomb.png", testsupport::pngBytes(56, 56));
    play();
    const auto bomb = slot("bomb", BOMB_SOUND);
    auto* picture = dynamic_cast<UIImage*>(bomb->image());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->imageSrc(), bomb->asset()->imgSource());
    ASSERT_TRUE(until([&] { return picture->imageContainer()->numChildren() > 0; })) << "the bomb's picture";
    platform::display::DisplayObjectContainer* control = picture->parent();
    // Children are drawn in index order, so a higher index lies on top. With the picture at 2, for
    // example, the overlay must be at 1 and the background at 0; hence the picture's index has to
    // be at least 2.
    const int at = control->getChildIndex(picture);
    const auto* back = control->getChildByName("bg");
    ASSERT_TRUE(back);
    ASSERT_GE(at, 2);
    const auto* overlay = dynamic_cast<AnimatedWindowView*>(control->getChildAt(at - 1).get());
    ASSERT_TRUE(overlay) << "the cooldown overlay just below the picture";
    EXPECT_TRUE(until([&] { return overlay->movie() != nullptr; })) << "the overlay's pack";
    EXPECT_LT(control->getChildIndex(back), at - 1);

    // Measured after the picture has arrived, as an empty container would give no area to aim at.
    const auto bounds = picture->imageContainer()->getBounds(&display.stage());
    using Phase = platform::runtime::PointerEvent::Phase;
    // Down and up each get a frame of their own, so the display handles them one after the other.
    // The pair has to count as one use, not two.
    for (Phase phase : {Phase::Down, Phase::Up}) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, bounds.x + bounds.width / 2,
                                                            bounds.y + bounds.height / 2});
        display.advanceTime(1.0 / 60);
    }
    EXPECT_EQ(opened->bombUseCount, 1);
    EXPECT_EQ(heardSounds(), std::vector<std::string>{BOMB_SOUND});
}

namespace {

// A lesson whose current step waits for the target `target` (none: no lesson runs).
struct OneLesson final : TutorialController {
    // Tests change this while the room runs, and the next question to the controller already gets
    // the new answer.
    std::string target;
    std::shared_ptr<Tutorial> getTutor(const std::string&) const override { return nullptr; }
    bool manualStepActive() const override { return false; }
    bool isActiveTutor() const override { return !target.empty(); }
    bool isActiveTarget(const std::string& id) const override { return id == target; }
};

}  // namespace

// Asked for the bomb's lesson pointer, a slot standing on the play bar away from the
// screen's corner names itself, on the stage at its own place; the lesson then hears of a
// tap on it whether the lesson locks the screen (the point of a touch the tutorial's layer
// took) or not (the slot's own touch), and the bomb is used either way. A point beside
// the slot, or no lesson waiting for it, completes nothing.
TEST_F(SlotPowerUpTest, TheBombLessonPointsAtTheSlotWhereItStandsAndHearsItsTap) {
    const auto lesson = std::make_shared<OneLesson>();
    // Mapped before the room and the slot are made, so that they find this controller. The test
    // keeps its own typed pointer to change the target later.
    in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(lesson));
    play();
    const auto bomb = slot("bomb", BOMB_SOUND);
    // Well away from 0,0, so that an object pointed out at the stage's corner fails the checks on
    // x and y below.
    bomb->setPosition(900, 640);
    const std::string id = bomb->windowName() + "#bomb";

    std::vector<std::shared_ptr<platform::display::DisplayObject>> pointed;
    const auto showing = in.getInstance<NtfShowTutorItem>()->add(
        [&](const std::shared_ptr<platform::display::DisplayObject>& object, platform::display::Point,
            const std::string& placement) {
            pointed.push_back(object);
            EXPECT_EQ(placement, "top");
        });
    std::vector<std::string> clicked;
    const auto hearing = in.getInstance<NtfConditionTargetCLicked>()->add(
        [&](const std::string& target) { clicked.push_back(target); });
    in.getInstance<NtfTutorPointerRequest>()->dispatch(
        platform::core::Value::list({std::string("control_map#other")}), "");
    EXPECT_TRUE(pointed.empty()) << "another target";
    // The request lists two targets and the slot's is the second, so one match anywhere in the
    // list is enough.
    in.getInstance<NtfTutorPointerRequest>()->dispatch(platform::core::Value::list({std::string("x#y"), id}),
                                                       "play_room");
    ASSERT_EQ(pointed.size(), 1u);
    ASSERT_NE(pointed[0]->stage(), nullptr) << "the pointed object is on the screen";
    // Both boxes are measured in the same space, so equal numbers mean that the pointed object
    // lies over the slot itself.
    const platform::display::Rect box = pointed[0]->getBounds(nullptr);
    const platform::display::Rect slotBox = bomb->getBounds(nullptr);
    EXPECT_FLOAT_EQ(box.x, slotBox.x);
    EXPECT_FLOAT_EQ(box.y, slotBox.y);
    EXPECT_FLOAT_EQ(box.width, slotBox.width);
    EXPECT_GT(box.x, 800) << "far from the screen's corner";
    EXPECT_GT(box.y, 500);

    // The screen locked: the layer hands on the touch's point.
    const auto point = [&](float x, float y) {
        in.getInstance<NtfSendGlobalTutorPoint>()->dispatch(nullptr, platform::display::Point{x, y});
    };
    point(slotBox.x + slotBox.width / 2, slotBox.y + slotBox.height / 2);
    EXPECT_TRUE(clicked.empty()) << "no lesson waits for the slot yet";
    lesson->target = id;
    // Five units left of the slot's edge at mid height: the lesson waits for this slot, so the
    // position alone makes the point miss.
    point(slotBox.x - 5, slotBox.y + slotBox.height / 2);
    EXPECT_TRUE(clicked.empty()) << "beside the slot";
    EXPECT_EQ(opened->bombUseCount, 0);
    point(slotBox.x + slotBox.width / 2, slotBox.y + slotBox.height / 2);
    EXPECT_EQ(clicked, std::vector<std::string>{id});
    EXPECT_EQ(opened->bombUseCount, 1);

    // The screen free: the slot's own tap tells the lesson, and only while it waits; the
    // lesson's arrow, which stands in the slot then, goes with the tap.
    passMs(2000);
    clicked.clear();
    // The slot can tell the arrow by its name. The test's own pointer keeps the arrow alive, so
    // its missing parent can be checked after the tap.
    auto arrow = std::make_shared<platform::display::Quad>(4.0f, 4.0f);
    arrow->setName(StackItemsMediator::ARROW_NAME);
    bomb->addChild(arrow);
    tap(bomb);
    EXPECT_EQ(clicked, std::vector<std::string>{id});
    EXPECT_EQ(arrow->parent(), nullptr);
    EXPECT_EQ(opened->bombUseCount, 2);
    lesson->target.clear();
    tap(bomb);
    EXPECT_EQ(clicked.size(), 1u) << "no lesson: the tap tells nobody";
}
