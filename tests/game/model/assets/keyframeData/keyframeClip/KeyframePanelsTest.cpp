/*
 * Checks the panel items of a keyframe clip: alignment on the screen, filling a row, cutting and
 * resetting nested panels, folding, and the parts of a dialog panel. The alignments are tried on
 * bare display objects; the other tests describe a small library as text, pair it with hand-built
 * sprites through clipOf(), and read the finished items back with itemOf(). The sprites are kept
 * in local variables, because the effects of a panel are seen on them. Folding runs on the
 * fixture's juggler, so a width in mid-glide can be computed exactly from the time advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeyframeClipFixture.h"
#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIAlign.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIDialogPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIFoldingPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIProgressBar.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScalablePanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/controls/ProgressBar.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"

using namespace game;
using namespace keyframecliptest;
namespace kd = game::keyframeData;
using platform::display::DisplayObject;
using platform::display::Quad;

namespace {

struct KeyframePanelsTest : KeyframeClipFixture {
    platform::display::Juggler juggler;

    void SetUp() override {
        KeyframeClipFixture::SetUp();
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        // Takes back the pointer to this fixture's juggler before the fixture is destroyed, so
        // that no later tween is added to a dead juggler.
        TweenAnimationUtils::useJuggler(nullptr);
        KeyframeClipFixture::TearDown();
    }
    // Has to be called before clipOf(), because the clip's items are built under the environment
    // mapped at that time. The old mapping is taken out first to make room for the new one.
    void useScaleFactor(double scaleFactor) {
        in.unmap<Environment>();
        in.map<Environment>().toValue(std::make_shared<ScaledEnvironment>(scaleFactor));
    }
    // A missing item and an item of another type both give null, so a test asserts on the result
    // first.
    template <class T>
    static std::shared_ptr<T> itemOf(const KeyframeClip& clip, const std::string& name) {
        return std::dynamic_pointer_cast<T>(clip.getUIItem(name));
    }
};

}  // namespace

// With a parent, LEFT gives start + pivot = 20 + 10 = 30, and RIGHT gives 500 - 100 + 10 + 20 =
// 430. CENTER gives 500 / 2 + 10 - 50 = 210 and is held at zero when that falls below it. The
// vertical members do the same with height 40 and pivot 4: BOTTOM is 300 - 40 + 4 = 264 and CENTER
// is 150 + 4 - 20 = 134.
TEST(KeyframeAlign, EachMemberPlacesAlongItsAxisCentreNeverBeforeZeroAndTheEndsOnlyWithAParent) {
    // The size is the room along the member's own axis, and start is an offset into it. Both are
    // doubles, so that rows can show the fraction being cut off before the sum.
    struct Case {
        const kd::UIAlign& align;
        bool parented;
        double size;
        double start;
        float expected;
    };
    // A 100 × 40 object at (7, 9) with its pivot at (10, 4).
    const std::vector<Case> cases = {
        {kd::UIHorizontalAlign::LEFT, true, 500, 20, 30},
        {kd::UIHorizontalAlign::RIGHT, true, 500, 20, 430},
        {kd::UIHorizontalAlign::CENTER, true, 500.9, 0, 210},  // the size is cut to 500
        {kd::UIHorizontalAlign::CENTER, true, 60, 0, 0},       // 30 + 10 - 50 would be negative
        {kd::UIHorizontalAlign::CENTER, false, 500, 0, 210},
        {kd::UIHorizontalAlign::LEFT, false, 500, 20, 7},
        {kd::UIHorizontalAlign::RIGHT, false, 500, 20, 7},
        {kd::UIHorizontalAlign::NO_ALIGNMENT, true, 500, 20, 7},
        {kd::UIVerticalAlign::TOP, true, 300, 10.7, 14},  // the start is cut to 10
        {kd::UIVerticalAlign::BOTTOM, true, 300, 0, 264},
        {kd::UIVerticalAlign::CENTER, true, 300, 0, 134},
        {kd::UIVerticalAlign::CENTER, false, 20, 0, 0},
        {kd::UIVerticalAlign::BOTTOM, false, 300, 0, 9},
        {kd::UIVerticalAlign::NO_ALIGNMENT, true, 300, 0, 9},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so the starting point (7, 9) is what remains when an alignment
        // does nothing.
        auto object = std::make_shared<Quad>(100, 40);
        object->setPosition(7, 9);
        object->setPivotX(10);
        object->setPivotY(4);
        platform::display::Sprite parent;
        // Without a parent LEFT, RIGHT and BOTTOM leave the object where it was, while CENTER
        // places it all the same.
        if (c.parented) parent.addChild(object);
        c.align.apply(*object, c.size, c.start);
        // The class of the member tells which coordinate it may change; the other one must keep
        // its starting value.
        const bool horizontal = dynamic_cast<const kd::UIHorizontalAlign*>(&c.align) != nullptr;
        EXPECT_FLOAT_EQ(horizontal ? object->x() : object->y(), c.expected)
            << c.align.name() << " size " << c.size << (c.parented ? "" : " without a parent");
        EXPECT_FLOAT_EQ(horizontal ? object->y() : object->x(), horizontal ? 9 : 7) << "the other axis stays";
        // Each member picks its own axis out of a pair: the horizontal ones take the first number,
        // the vertical ones the second.
        EXPECT_EQ(c.align.getSizeForCurrentAlign(1000, 600), horizontal ? 1000 : 600);
        EXPECT_EQ(c.align.getPositionForCurrentAlign(3, 4), horizontal ? 3 : 4);
    }
    // Names match by exact case and within their own axis. Anything else, such as "Right" or a
    // vertical "left", falls back to NO_ALIGNMENT instead of failing.
    EXPECT_EQ(&kd::UIHorizontalAlign::parse("right"), &kd::UIHorizontalAlign::RIGHT);
    EXPECT_EQ(&kd::UIHorizontalAlign::parse("Right"), &kd::UIHorizontalAlign::NO_ALIGNMENT);
    EXPECT_EQ(&kd::UIVerticalAlign::parse("left"), &kd::UIVerticalAlign::NO_ALIGNMENT);
    EXPECT_EQ(&kd::UIVerticalAlign::parse("bottom"), &kd::UIVerticalAlign::BOTTOM);
}

TEST_F(KeyframePanelsTest, APanelAlignsItsClipOnTheScreenLessTheRightBoundary) {
    const std::string items = libraryItem("Root", "root",
                                          element("panel", "panel", "panel",
                                                  property("ui_panel_horizontal_align", "right") +
                                                      property("ui_panel_vertical_align", "bottom") +
                                                      property("ui_panel_background_skin", "bg"))) +
                              libraryItem("Panel", "panel", element("bg", "q"));
    // The clip starts at (5, 5), so both coordinates checked below must come from the alignment.
    const auto clipChild = sprite("panel", {box("bg", 0, 120, 50)}, 5, 5);
    const auto root = sprite("root", {clipChild});
    const auto clip = clipOf(items, "Root", root);
    const auto panel = itemOf<kd::UIPanel>(*clip, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiType(), KeyframeClipItemType::PANEL);
    EXPECT_EQ(panel->displayObject(), clipChild.get());
    EXPECT_EQ(panel->background(), clipChild->getChildAt(0).get());
    EXPECT_THROW(panel->property("x"), NotImplementsError);

    // The boundary object is 200 wide, which takes the usable width from 1000 down to 800.
    const auto boundary = box("menu", 0, 200);
    panel->addRightBoundaryObject(boundary.get());
    panel->align(1000, 600);
    EXPECT_FLOAT_EQ(clipChild->x(), 680) << "within 800: 800 - 120";
    // The boundary narrows the width alone: the bottom edge is still at 600, and 600 - 50 = 550.
    EXPECT_FLOAT_EQ(clipChild->y(), 550);

    // A left boundary acts at once, without another align(): its right edge at 30 becomes the
    // clip's x, although the panel is aligned to the right.
    panel->addLeftBoundaryObject(platform::display::Rect{0, 0, 30, 10});
    EXPECT_FLOAT_EQ(clipChild->x(), 30);
    // Null removes the right boundary, and the next align() has the full width again: 1000 - 120 =
    // 880.
    panel->addRightBoundaryObject(nullptr);
    panel->align(1000, 600);
    EXPECT_FLOAT_EQ(clipChild->x(), 880);
}

TEST_F(KeyframePanelsTest, TheGapOfAScalablePanelIsTakenOnlyWhenWholeAfterScaling) {
    // The gap is text, as in the description, so that a value that is no number can be tried as
    // well.
    struct Case {
        double scaleFactor;
        std::string gap;
        int expected;
    };
    // The gap is divided by the scale factor: 3 / 0.5 = 6 is whole and kept, while 3 / (2 / 3) =
    // 4.5 is not and becomes 0 instead of being rounded. Text that is no number gives 0 too.
    for (const auto& c : std::vector<Case>{{1, "3", 3}, {0.5, "3", 6}, {2.0 / 3, "3", 0}, {1, "wide", 0}}) {
        useScaleFactor(c.scaleFactor);
        const std::string items =
            libraryItem("Root", "root",
                        element("row", "row", "scalable_panel", property("scalable_panel_gap", c.gap))) +
            libraryItem("Row", "row");
        const auto clip = clipOf(items, "Root", sprite("root", {sprite("row", {box("a", 0, 10)})}));
        const auto row = itemOf<kd::UIScalablePanel>(*clip, "row");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gap(), c.expected) << "scale multiplier " << 1 / c.scaleFactor << ", gap " << c.gap;
    }
}

// A row of an icon, two progress bars and a tail over a background, with a gap of 5;
// the first bar is hidden.
TEST_F(KeyframePanelsTest, FillingAScalablePanelGivesTheFreeWidthToTheVisibleResizableChildren) {
    const std::string bar = libraryItem("Bar", "bar");
    const std::string items =
        libraryItem(
            "Root", "root",
            element("row", "row", "scalable_panel",
                    property("ui_panel_background_skin", "bg") + property("scalable_panel_gap", "5"))) +
        libraryItem("Row", "row",
                    element("bar2", "bar", "progress_bar") + element("bar1", "bar", "progress_bar") +
                        element("tail", "q") + element("icon", "q") + element("bg", "q")) +
        bar;
    // Each bar is 60 wide, the least a bar may be, and uses the default child names, so its
    // element needs no properties.
    const auto barClip = [](const std::string& name, float x) {
        return sprite(name, {box("background", 0, 60, 12), box("marker", 2, 56, 8)}, x);
    };
    const auto tail = box("tail", 200, 10);
    const auto icon = box("icon", 0, 20);
    const auto background = box("bg", 0, 300, 30);
    // The children are listed out of order on purpose: their x runs 200, 100, 30, 0, so neither
    // this order nor that of the description would pass for the sorted one.
    const auto rowClip = sprite("row", {background, tail, barClip("bar2", 100), barClip("bar1", 30), icon});
    const auto clip = clipOf(items, "Root", sprite("root", {rowClip}));

    auto row = itemOf<kd::UIScalablePanel>(*clip, "row");
    ASSERT_NE(row, nullptr);
    const auto bar1 = itemOf<kd::UIProgressBar>(*clip, "bar1");
    const auto bar2 = itemOf<kd::UIProgressBar>(*clip, "bar2");
    ASSERT_NE(bar1, nullptr);
    ASSERT_NE(bar2, nullptr);
    // A bar's control sits in a wrapper that took the clip's place, so the row's children are the
    // wrappers, and hiding or placing a bar is seen on them.
    DisplayObject* first = bar1->wrapper().get();
    DisplayObject* second = bar2->wrapper().get();
    std::vector<DisplayObject*> order;
    for (const auto& child : row->sortedChilds()) order.push_back(child.get());
    EXPECT_EQ(order, (std::vector<DisplayObject*>{icon.get(), first, second, tail.get()}))
        << "by x, without the background";

    first->setVisible(false);
    // The hidden bar adds nothing, and the gaps are not counted in this width either.
    EXPECT_FLOAT_EQ(row->width(), 20 + 60 + 10) << "the visible children";
    row->addRightBoundaryObject(box("menu", 0, 50).get());
    // Of the 400 asked for, the boundary takes 50. The fixed icon (20) and tail (10) come off the
    // remaining 350, and the visible bar gets 320.
    row->resize(400, 30);

    EXPECT_FLOAT_EQ(bar2->bar()->width(), 320) << "350 less the icon and the tail";
    EXPECT_FLOAT_EQ(bar1->bar()->width(), 320) << "the hidden bar is resized too";
    EXPECT_FLOAT_EQ(bar2->bar()->height(), 12) << "bars keep their height";
    EXPECT_FLOAT_EQ(icon->x(), 0);
    EXPECT_FLOAT_EQ(first->x(), 25);
    // Positions run from left to right: the icon ends at 20, and with the gap of 5 the first bar
    // goes to 25. As that bar is hidden it takes no room, so the second bar starts at 25 as well,
    // and the tail follows at 25 + 320 + 5 = 350.
    EXPECT_FLOAT_EQ(second->x(), 25) << "after a hidden child, its x";
    EXPECT_FLOAT_EQ(tail->x(), 350);
    // The background is not one of the sorted children and is not shortened by the boundary, so it
    // gets the size passed to resize().
    EXPECT_FLOAT_EQ(background->width(), 400) << "the background takes the whole width";
    EXPECT_FLOAT_EQ(background->height(), 30);

    // Now both bars are hidden, so there is no one to share the free width, and the bars are
    // resized to 0, which their own lower limit turns into 60.
    second->setVisible(false);
    row->resize(400, 30);
    EXPECT_FLOAT_EQ(bar2->bar()->width(), 60)
        << "no visible resizable child: width 0, and a bar is 60 at least";
}

TEST_F(KeyframePanelsTest, CuttingHidesMarkedPanelsAtAnyDepthAndResettingShowsThemAgain) {
    // outer holds the panels mid (marked "0") and keep (unmarked) and a marked picture;
    // mid holds deep (marked "false").
    const std::string items =
        libraryItem("Root", "root", element("outer", "outer", "panel")) +
        libraryItem("Outer", "outer",
                    element("mid", "mid", "panel", property("ui_cut_on_resize", "0")) +
                        element("keep", "leaf", "panel") +
                        element("pic", "q", "static_image", property("ui_cut_on_resize", "1"))) +
        libraryItem("Mid", "mid", element("deep", "leaf", "panel", property("ui_cut_on_resize", "false"))) +
        libraryItem("Leaf", "leaf");
    // Each sprite is kept in a variable, so its visibility can be read directly, whichever item it
    // belongs to.
    const auto deep = sprite("deep", {box("d", 0, 5)});
    const auto mid = sprite("mid", {deep});
    const auto keep = sprite("keep", {box("k", 0, 5)});
    const auto pic = box("pic", 0, 5);
    const auto clip = clipOf(items, "Root", sprite("root", {sprite("outer", {mid, keep, pic})}));
    const auto outer = itemOf<kd::UIPanel>(*clip, "outer");
    ASSERT_NE(outer, nullptr);

    // What marks a panel is that the property is there, not its value: "0" and "false" cut just as
    // well. The picture carries the mark too but is no panel, and "keep" is a panel without the
    // mark, so both stay.
    outer->cutPanel();
    EXPECT_FALSE(mid->visible());
    EXPECT_FALSE(deep->visible()) << "a nested panel inside a cut one is cut too";
    EXPECT_TRUE(keep->visible());
    EXPECT_TRUE(pic->visible()) << "only panels are cut";

    // Hidden by hand and not by the cut. Resetting does not remember who hid a child, so one
    // hidden for another reason appears again as well.
    pic->setVisible(false);
    outer->resetPanel();
    for (const auto& shown : {mid, deep, keep}) EXPECT_TRUE(shown->visible()) << shown->name();
    EXPECT_TRUE(pic->visible()) << "every child is shown again";
}

TEST_F(KeyframePanelsTest, AFoldingPanelToggledTwiceTurnsBackFromTheWidthReached) {
    const std::string items =
        libraryItem("Root", "root", element("fold", "fold", "folding_panel")) +
        libraryItem("Fold", "fold",
                    R"(<shape type="rect" name="folding_min" x="5" y="6" width="50" height="40"/>
                       <shape type="rect" name="folding_max" x="5" y="6" width="250" height="90"/>)" +
                        element("folding_bg", "q"));
    // Wider than either rectangle, so any resizing by the panel would show in its width.
    const auto background = box("folding_bg", 0, 300, 100);
    const auto foldClip = sprite("fold", {background});
    const auto clip = clipOf(items, "Root", sprite("root", {foldClip}));
    const auto fold = itemOf<kd::UIFoldingPanel>(*clip, "fold");
    ASSERT_NE(fold, nullptr);
    // Fetches the mask afresh on each call, so the checks hold even if the panel gives its clip
    // another mask.
    const auto maskSize = [&] {
        const auto& mask = foldClip->mask();
        return std::vector<float>{mask->x(), mask->y(), mask->width(), mask->height()};
    };
    EXPECT_TRUE(fold->folded());
    EXPECT_EQ(maskSize(), (std::vector<float>{5, 6, 50, 40}));
    EXPECT_FLOAT_EQ(background->width(), 300) << "not resized before the first fold";

    std::vector<bool> reported;
    // The listener reads the state from the sender during the call, so the list also proves that
    // folded() has already changed when the signal goes out.
    fold->onFolded().add([&](kd::UIFoldingPanel* sender) { reported.push_back(sender->folded()); });
    fold->toggle();
    EXPECT_EQ(reported, std::vector<bool>{false}) << "reported before any animation";
    juggler.advanceTime(0.1);
    // The glide from 50 to 250 is linear and takes 0.25 s, so after 0.1 s it has covered 0.4 of
    // the way: 50 + 200 × 0.4 = 130.
    EXPECT_NEAR(fold->width(), 130, 0.01);
    EXPECT_FLOAT_EQ(fold->height(), 40) << "the height stays the folded one";

    // Toggled in mid-glide. The state turns over and is reported at once, and the new glide starts
    // from 130 rather than from the full 250.
    fold->toggle();
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    juggler.advanceTime(0.05);
    // The way back takes the full 0.25 s again though it is shorter: 0.05 s is a fifth of it, and
    // 130 - 80 × 0.2 = 114. The background and the mask must follow the same width at each step.
    EXPECT_NEAR(fold->width(), 114, 0.01) << "a fifth of the way from 130 back to 50";
    EXPECT_NEAR(background->width(), 114, 0.01);
    EXPECT_FLOAT_EQ(background->height(), 40);
    EXPECT_NEAR(maskSize()[2], 114, 0.01);
    juggler.advanceTime(0.2);
    EXPECT_FLOAT_EQ(fold->width(), 50);
    EXPECT_FLOAT_EQ(maskSize()[0], 5);

    fold->toggle();
    juggler.advanceTime(0.1);
    // Destroyed with 0.15 s still to go. The 0.3 s that follow would have brought the width to 250
    // if the glide had gone on.
    fold->destroy();
    juggler.advanceTime(0.3);
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_NEAR(fold->width(), 130, 0.01) << "the glide stopped with the panel";
    // Toggling after destroy() is still allowed, but the count stays at 3 because destroy()
    // dropped the listeners.
    fold->toggle();
    EXPECT_EQ(reported.size(), 3u) << "no listener is left";
}

TEST_F(KeyframePanelsTest, AFoldingPanelWithoutItsRectanglesFailsItsClip) {
    // "folding_min" is present and "folding_max" is not, so the error shows that both are
    // required, and that the clip already fails while it is being built.
    const std::string items =
        libraryItem("Root", "root", element("fold", "fold", "folding_panel")) +
        libraryItem("Fold", "fold", R"(<shape type="rect" name="folding_min" width="50" height="40"/>)");
    EXPECT_EQ(failureOf([&] { clipOf(items, "Root", sprite("root", {sprite("fold")})); }),
              "UIFoldingPanel fold: no rectangle shape \"folding_max\" in its element");
}

TEST_F(KeyframePanelsTest, ADialogPanelTakesItsTextsAndNamePlate) {
    const std::string texts =
        "<text name=\"message_text\" x=\"0\" y=\"0\" width=\"200\" height=\"40\"/>"
        "<text name=\"name_text\" x=\"0\" y=\"0\" width=\"80\" height=\"20\"/>";
    // The children go into the library item "Dialog". "Plate" is always in the library, so leaving
    // the name plate out means leaving out the element that places it.
    const auto itemsWith = [&](const std::string& children) {
        return libraryItem("Root", "root", element("dialog", "dialog", "dialog_panel")) +
               libraryItem("Dialog", "dialog", children) + libraryItem("Plate", "plate");
    };
    // The sprite of the dialog holds just this plate; the two text fields come from the
    // description.
    const auto plate = sprite("name-panel");
    const auto clip = clipOf(itemsWith(texts + element("name-panel", "plate")), "Root",
                             sprite("root", {sprite("dialog", {plate})}));
    const auto dialog = itemOf<kd::UIDialogPanel>(*clip, "dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->uiType(), KeyframeClipItemType::DIALOG_PANEL);
    // The panel does not make fields of its own: these are the very items the clip gives out under
    // the same names.
    EXPECT_EQ(dialog->messageText(), clip->getUIItem("message_text"));
    EXPECT_EQ(dialog->nameText(), clip->getUIItem("name_text"));
    EXPECT_EQ(dialog->namePanel(), plate);
    dialog->destroy();
    EXPECT_EQ(dialog->displayObject(), nullptr);

    // Both texts are there but the plate is not, neither in the description nor in the sprite.
    EXPECT_EQ(failureOf([&] { clipOf(itemsWith(texts), "Root", sprite("root", {sprite("dialog")})); }),
              "UIDialogPanel dialog: no child \"name-panel\" in its clip");
    // The other way round: the plate is in the sprite and "name_text" is missing, so the error
    // names the text field.
    EXPECT_EQ(failureOf([&] {
                  clipOf(
                      itemsWith("<text name=\"message_text\" x=\"0\" y=\"0\" width=\"200\" height=\"40\"/>"),
                      "Root", sprite("root", {sprite("dialog", {sprite("name-panel")})}));
              }),
              "UIDialogPanel dialog: no text field \"name_text\" in its clip");
}
