/*
 * Builds buttons from small in-memory packs, puts them on a test stage and checks how they answer
 * pointer input and their setters. A test calls staged(), which creates the clip, finds "btn" in
 * it, adds the clip to the stage and hooks a click counter; pointer() then plays touches in stage
 * coordinates. What is checked is currentState(), the names of the visible state clips, the size
 * of the hit pad and the number of clicks. The fixture's clip owns the tree that the raw button
 * pointer looks into, so staging again replaces both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PackControlFixture.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/xmlui/UIPackFixture.h"

using namespace game;
using namespace controlstest;
using Phase = platform::runtime::PointerEvent::Phase;
using S = ButtonStateConst;

namespace {

// A button "btn" at (100, 100) of the item "control" with "_out" and an "_over" of the
// given width; optionally more children of its skin.
json buttonPack(int overWidth = 80, const json& extraChildren = json::array(),
                const json& extraTextures = json::object()) {
    // Both pictures are 40 high whatever the width, which is why the hit area test expects the
    // same padded height in its two cases. A key in extraTextures that is already here replaces
    // the plain picture.
    json textures = {{"out", picture(overWidth, 40, "#ff0000")}, {"over", picture(overWidth, 40, "#00ff00")}};
    textures.update(extraTextures);
    json skin = json::array({instance("_out", "out.png"), instance("_over", "over.png")});
    // The extra children come after the two state clips in the skin's list, so they follow them in
    // the authored order.
    for (auto& child : extraChildren) skin.push_back(child);
    // The icon bitmap and the empty "anim_slot" clip are in the pack for all tests, so a test that
    // needs them just adds an instance through extraChildren.
    return uipacktest::pack(
        json::array({uipacktest::bitmap("out.png", "out"),
                     uipacktest::bitmap("over.png", "over"),
                     uipacktest::bitmap("icon.png", "out"),
                     {{"libraryName", "anim_slot"}, {"itemType", "movie clip"}, {"element", json::array()}},
                     uipacktest::clip("btn_skin", skin),
                     uipacktest::clip(
                         "control", json::array({instance("btn", "btn_skin",
                                                          withType("button", {{"x", 100}, {"y", 100}}))}))}),
        textures);
}

// Holds one staged button at a time, together with the counter its click listener raises.
class UIButtonTest : public PackControlFixture {
public:
    // May be called several times in one test. It does not take the former clip off the stage or
    // reset clicks, so the caller has to do so where it matters. A failed ASSERT leaves this
    // function but not the test that called it.
    void staged(const json& description = buttonPack()) {
        clip = clipOf(description);
        ASSERT_NE(clip, nullptr);
        button = control<UIButton>(clip, "btn");
        ASSERT_NE(button, nullptr);
        display.stage().addChild(clip);
        button->onClick().add([this](UIButton*) { ++clicks; });
    }
    // The names of the visible state clips.
    std::vector<std::string> shown() const {
        // Names come back in the fixed order of the list below, so an expected vector has to use
        // that order too. A clip the skin does not have is skipped just like a hidden one.
        std::vector<std::string> names;
        for (const char* name : {"_out", "_over", "_down", "_disable"})
            if (auto* child = button->getChildByName(name); child && child->visible()) names.push_back(name);
        return names;
    }

    std::shared_ptr<UIClip> clip;
    // Borrowed from the tree under clip and valid only as long as that tree lives.
    UIButton* button = nullptr;
    int clicks = 0;
};

}  // namespace

// Every row starts from a fresh button, applies its set-up and compares the state number with the
// clips left visible. The state is reported exactly even if the skin has no clip for it: a
// disabled button is in STATE_DISABLE while "_out" is what shows. A plain press is expected to
// show none of the four clips, a press on a checked button shows "_out".
TEST_F(UIButtonTest, StatesFallBackOnThePlainerClipsOfAButtonWithOutAndOverOnly) {
    struct Case {
        const char* name;
        // Gets the fixture as an argument, so the table can be built before there is a button;
        // t.button is read when the row runs.
        std::function<void(UIButtonTest&)> setUp;
        int state;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"disabled", [](UIButtonTest& t) { t.button->setDisableState(true); }, S::STATE_DISABLE, {"_out"}},
        {"checked at rest",
         [](UIButtonTest& t) { t.button->setCheckedState(true); },
         S::STATE_OUT_CHECKED,
         {"_out"}},
        {"selected", [](UIButtonTest& t) { t.button->setSelected(true); }, S::STATE_SELECTED, {"_over"}},
        {"pressed", [](UIButtonTest& t) { t.pointer(Phase::Down, 110, 110); }, S::STATE_DOWN, {}},
        {"pressed and checked",
         [](UIButtonTest& t) {
             // Checked before the press, so the press has to lead to the checked form of the down
             // state.
             t.button->setCheckedState(true);
             t.pointer(Phase::Down, 110, 110);
         },
         S::STATE_DOWN_CHECKED,
         {"_out"}},
        {"checked and selected",
         [](UIButtonTest& t) {
             t.button->setCheckedState(true);
             t.button->setSelected(true);
         },
         S::STATE_SELECTED,
         {"_over"}},
        {"disabled, checked and selected",
         [](UIButtonTest& t) {
             // All three flags are set at once to show the precedence: disabled wins over
             // selected, and selected wins over checked in the row above.
             t.button->setCheckedState(true);
             t.button->setSelected(true);
             t.button->setDisableState(true);
         },
         S::STATE_DISABLE,
         {"_out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button per row keeps flags of one row from leaking into the next; the check below
        // confirms the rest state.
        staged();
        EXPECT_EQ(button->currentState(), S::STATE_OUT);
        c.setUp(*this);
        EXPECT_EQ(button->currentState(), c.state);
        EXPECT_EQ(shown(), c.shown);
        // Ends the touch that the pressed rows began, so the next row does not start with a finger
        // still down.
        pointer(Phase::Up, 110, 110);
        // The next row stages its button at the same place, so the old one has to leave the stage
        // first.
        clip->removeFromParent();
    }
}

TEST_F(UIButtonTest, TouchesClickOnEveryEndWhereverTheFingerIsLiftedAndNeverWhileDisabled) {
    staged();
    pointer(Phase::Down, 110, 110);
    EXPECT_EQ(button->currentState(), S::STATE_DOWN);
    // (112, 112) is still inside the 80 x 40 button at (100, 100), so it is the movement itself,
    // not leaving the button, that ends the down state.
    pointer(Phase::Move, 112, 112);
    EXPECT_EQ(button->currentState(), S::STATE_OUT) << "a moving finger shows the rest state";
    pointer(Phase::Move, 350, 350);
    pointer(Phase::Up, 350, 350);
    EXPECT_EQ(clicks, 1) << "lifted outside the button";
    EXPECT_EQ(button->currentState(), S::STATE_OUT);

    button->setDisableState(true);
    // Runs through a whole touch on the disabled button; the state must hold after every phase,
    // and the count must still be 1 afterwards.
    for (auto phase : {Phase::Hover, Phase::Down, Phase::Move, Phase::Up}) {
        pointer(phase, 110, 110);
        EXPECT_EQ(button->currentState(), S::STATE_DISABLE);
    }
    EXPECT_EQ(clicks, 1);

    button->setDisableState(false);
    // Leaving and re-entering the stage must not cost the button its touch handling or double it:
    // one tap raises the count by exactly one.
    clip->removeFromParent();
    display.stage().addChild(clip);
    pointer(Phase::Down, 110, 110);
    pointer(Phase::Up, 110, 110);
    EXPECT_EQ(clicks, 2) << "enabled again, back on the stage";

    // The button is enabled here, so being off the stage is the one reason left for the missing
    // click.
    clip->removeFromParent();
    pointer(Phase::Down, 110, 110);
    pointer(Phase::Up, 110, 110);
    EXPECT_EQ(clicks, 2) << "off the stage no touch reaches it";
}

TEST_F(UIButtonTest, CheckedStateSwapsHoverStatesAndAnnouncesOnlyChanges) {
    staged();
    // The listener below refers to this local, while the button lives on in the fixture, so the
    // checked state must not change once the test body has ended.
    std::vector<bool> announced;
    button->propertyChangedSignal().add([&](UIButton* sender, const std::string& name, bool value) {
        EXPECT_EQ(sender, button);
        EXPECT_EQ(name, "checkedState");
        announced.push_back(value);
    });
    // The button starts unchecked, so this sets the value it already has and nothing may be
    // announced.
    button->setCheckedState(false);
    EXPECT_TRUE(announced.empty());

    // Hovering first shows that a change of the checked state keeps the hover: over becomes
    // over-checked and goes back, without passing through a new pointer event.
    pointer(Phase::Hover, 110, 110);
    EXPECT_EQ(button->currentState(), S::STATE_OVER);
    button->setCheckedState(true);
    EXPECT_EQ(button->currentState(), S::STATE_OVER_CHECKED);
    button->setCheckedState(false);
    EXPECT_EQ(button->currentState(), S::STATE_OVER);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));

    pointer(Phase::Hover, 350, 350);
    EXPECT_EQ(button->currentState(), S::STATE_OUT) << "the pointer left";
}

TEST_F(UIButtonTest, SmallButtonsGetAPaddedHitArea) {
    struct Case {
        int overWidth;
        float padX, padWidth;
    };
    // Padding adds 7.5 on either side: 80 + 2 * 7.5 = 95, starting at -7.5. At 120 wide the sides
    // stay as they are, while the height of 40 becomes 40 + 15 = 55 in both cases.
    for (const auto& c : {Case{80, -7.5f, 95}, Case{120, 0, 120}}) {
        SCOPED_TRACE(c.overWidth);
        staged(buttonPack(c.overWidth));
        auto* pad = button->hitPad();
        ASSERT_NE(pad, nullptr);
        EXPECT_FLOAT_EQ(pad->x(), c.padX);
        EXPECT_FLOAT_EQ(pad->width(), c.padWidth);
        EXPECT_FLOAT_EQ(pad->height(), 55) << "40 high: padded";
        EXPECT_FLOAT_EQ(pad->y(), -7.5f);
        EXPECT_EQ(button->getChildAt(-1).get(), pad);
        EXPECT_FLOAT_EQ(pad->alpha(), 0);
        // The 120 wide button, last in the list, stays on the stage for the touches that follow.
        if (c.overWidth == 80) clip->removeFromParent();
    }
    // The pad takes touches just beside the clips.
    pointer(Phase::Down, 98, 98);
    // The pad of this button starts at x 100, so 98 misses it, though 98 is within its vertical
    // range, which starts at 100 - 7.5 = 92.5.
    EXPECT_EQ(button->currentState(), S::STATE_OUT) << "the 120 wide button has no side margin";
    pointer(Phase::Up, 98, 98);
    staged(buttonPack(80));
    // The pad of the 80 wide button starts at 92.5 on both axes, so (95, 95) hits it although it
    // lies outside the pictures.
    pointer(Phase::Down, 95, 95);
    EXPECT_EQ(button->currentState(), S::STATE_DOWN);
}

TEST_F(UIButtonTest, BoundsCaptionCurrencyIconsAndAnimationSlot) {
    staged(buttonPack(80, json::array({
                              shape("bounds", 0, 0, 150, 60),
                              text("_label", {{"x", 0}, {"y", 0}}),
                              instance("_hard", "icon.png"),
                              instance("_soft", "icon.png"),
                              instance("_anim", "anim_slot", withType("panel")),
                          })));
    for (const char* name : {"_out", "_over"}) {
        EXPECT_FLOAT_EQ(button->getChildByName(name)->width(), 150) << name << " stretched to the bounds";
        EXPECT_FLOAT_EQ(button->getChildByName(name)->height(), 60);
    }
    // Width and height are decided separately. Bounds of 150 need no side margin, so the pad keeps
    // the picture's 80 instead of 95; bounds of 60 are still low, so the height is the picture's
    // 40 + 15 = 55.
    EXPECT_FLOAT_EQ(button->hitPad()->width(), 80) << "\"_over\" as built; the bounds are wide enough";
    EXPECT_FLOAT_EQ(button->hitPad()->height(), 55) << "the bounds are low";

    EXPECT_EQ(button->label(), "authored");
    button->setLabel("Play");
    EXPECT_EQ(button->label(), "Play");
    // The caption must not take touches that are meant for the button around it.
    EXPECT_FALSE(button->getChildByName("_label")->touchable());

    auto* hard = button->getChildByName("_hard");
    auto* soft = button->getChildByName("_soft");
    EXPECT_FALSE(hard->visible());
    EXPECT_FALSE(soft->visible());
    // The currency name picks the child with that name after an underscore; the other icon stays
    // hidden.
    button->setCurrencyIcon("hard");
    EXPECT_TRUE(hard->visible());
    EXPECT_FALSE(soft->visible());
    button->setCurrencyIcon("");
    EXPECT_FALSE(hard->visible());
    EXPECT_FALSE(soft->visible());

    auto* panel = dynamic_cast<UIPanel*>(button->getChildByName("_anim"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeTarget());
    // The animation goes into the "_anim" panel rather than into the button itself, which is why
    // the panel's child count is checked.
    button->addAnimation(std::make_shared<AnimatedWindowView>("app:/common/x1/glow.zip", true));
    EXPECT_EQ(panel->numChildren(), 1);
    EXPECT_TRUE(panel->activeTarget()) << "the slot holds a pointer animation";
    EXPECT_FALSE(button->activeTarget()) << "only direct children count";
    button->clearAnimation();
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_FALSE(panel->activeTarget());
}

// Text accessors have to cope with a skin that has no text fields: reading gives an empty string
// and setting is ignored.
TEST_F(UIButtonTest, AButtonWithoutCaptionReadsEmptyTextsAndDestroysCleanly) {
    staged();
    EXPECT_EQ(button->label(), "");
    button->setLabel("ignored");
    EXPECT_EQ(button->price(), "");
    EXPECT_EQ(button->fontName(), "");
    button->destroy();
    EXPECT_EQ(button->stateClip(S::STATE_OUT), nullptr);
    // The clip still owns the button object after destroy(), so its signal can be dispatched
    // directly to show that the counter is no longer attached.
    button->onClick().dispatch(button);
    EXPECT_EQ(clicks, 0) << "destroying removes the click listeners";
}
