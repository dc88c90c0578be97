/*
 * Checks the clip items that show lists and progress: list box, scroll area, plain and radial
 * progress bars, the progress animations, and a mediator bound to them. The clip tests write the
 * library description as text, build matching display objects, and let clipOf() join the two into
 * a KeyframeClip, from which itemOf() fetches an item by name and type. Broken descriptions go
 * through failureOf(), which gives the error text to compare. SetUp() hands the fixture's juggler
 * to TweenAnimationUtils, so glides move when a test advances that juggler. List renderers are
 * inspected after an explicit validate().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeyframeClipFixture.h"
#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/ListType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/ProgressAnimation.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIFoldingPanel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIListBox.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIProgressBar.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIRadialProgressBar.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScrollArea.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/binding/IBindingTarget.h"
#include "game/model/binding/UIBinding.h"
#include "game/model/collections/FixedItemsCollection.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/error/NotImplementsError.h"
#include "game/view/utils/RadialMask.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/List.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace game;
using namespace keyframecliptest;
namespace kd = game::keyframeData;
namespace pc = platform::controls;
using platform::display::Quad;

namespace {

// A collection that notes when it is let go, and what the list showed then.
class NotedCollection : public FixedItemsCollection {
public:
    explicit NotedCollection(std::function<void()> onRemove) : _onRemove(std::move(onRemove)) {}
    // Replaces the base remove() and does not call it, so the entries stay in the collection and
    // the callback is the sole effect of letting it go.
    void remove() override { _onRemove(); }

private:
    std::function<void()> _onRemove;
};

// A list item with no comparison operator of its own; the tests hold it by shared_ptr and look its
// view up with that same pointer.
struct Entry {
    std::string title;
};

// Binds the clip's folding panel "fold" and list box "list" by name.
class ListMediator : public IBindingTarget {
public:
    // A bound name is the item's name, an underscore, and the member of that item: "fold_onFolded"
    // reaches onFolded of the item "fold". Renaming an element in the clip description therefore
    // cuts the link, and the C++ method name plays no part in it. The signal listener goes in
    // through binding(), the factory that returns a view through member().
    void declareBindings(BindingDeclarations& table) const override {
        table.binding("fold_onFolded", &ListMediator::fold_onFolded);
        table.member("list_createListItem", &ListMediator::list_createListItem);
    }
    void fold_onFolded(kd::UIFoldingPanel* panel) { folds.push_back(panel->folded()); }
    std::shared_ptr<platform::display::DisplayObject> list_createListItem() {
        // Counts the views asked for, so that a test can tell that the list used this factory and
        // how often.
        ++made;
        return std::make_shared<pc::DefaultListItemRenderer>(100, 20);
    }

    std::vector<bool> folds;
    int made = 0;
};

// Gives each test a juggler of its own, so that no glide carries over from one test to the next.
struct KeyframeListsTest : KeyframeClipFixture {
    platform::display::Juggler juggler;

    void SetUp() override {
        KeyframeClipFixture::SetUp();
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        // TweenAnimationUtils holds a plain pointer to a member of this fixture, so it is cleared
        // here, before the juggler dies with the fixture; otherwise a later tween would go to a
        // dead object.
        TweenAnimationUtils::useJuggler(nullptr);
        KeyframeClipFixture::TearDown();
    }
    // Gives null both when the clip has no such item and when the item is of another type, which
    // is why the callers assert on the result before using it.
    template <class T>
    static std::shared_ptr<T> itemOf(const KeyframeClip& clip, const std::string& name) {
        return std::dynamic_pointer_cast<T>(clip.getUIItem(name));
    }
    // Describes a root with one list box. The properties are put on the element that places the
    // list, while the rectangle "listbox_bounds" belongs to the library item "List" and fixes
    // position (10, 20) and size 300 × 80 for the tests that use it.
    std::string listItems(const std::string& properties) {
        return libraryItem("Root", "root", element("list", "list", "listbox", properties)) +
               libraryItem(
                   "List", "list",
                   R"(<shape type="rect" name="listbox_bounds" x="10" y="20" width="300" height="80"/>)");
    }
};

}  // namespace

TEST_F(KeyframeListsTest, AListBoxShowsItsCollectionThroughTheRenderersItMakes) {
    // The clip stands at (40, 50), away from the bounds at (10, 20), so the wrapper's position
    // below shows which of the two the list box follows.
    const auto listClip = sprite("list", {box("frame", 0, 320, 100)}, 40, 50);
    const auto root = sprite("root", {box("under", 0, 5, 5), listClip});
    const auto clip =
        clipOf(listItems(property("list_type", "animatedList") + property("listbox_layout_type", "vertical") +
                         property("listbox_layout_gap", "7.8")),
               "Root", root);
    const auto box_ = itemOf<kd::UIListBox>(*clip, "list");
    ASSERT_NE(box_, nullptr);
    EXPECT_EQ(&box_->listType(), &kd::ListType::ANIMATED_LIST);
    EXPECT_EQ(box_->gap(), 7) << "the fraction cut off";
    // The concrete layout class proves that "vertical" was understood, and its gap must be the cut
    // 7 rather than the 7.8 of the description.
    const auto* layout = dynamic_cast<const pc::VerticalLayout*>(box_->list()->layout().get());
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->gap(), 7);
    EXPECT_EQ(box_->displayObject(), listClip.get());
    EXPECT_EQ(root->getChildAt(1), box_->wrapper()) << "the wrapper took the clip's place";
    EXPECT_FLOAT_EQ(box_->wrapper()->x(), 10) << "at the bounds";
    EXPECT_FLOAT_EQ(box_->wrapper()->y(), 20);
    EXPECT_EQ(box_->wrapper()->getChildIndex(box_->list().get()), 1) << "above the clip";
    EXPECT_FLOAT_EQ(box_->list()->viewPortWidth(), 300);
    EXPECT_FLOAT_EQ(box_->list()->viewPortHeight(), 80);
    EXPECT_EQ(box_->list()->verticalScrollPolicy(), pc::ScrollPolicy::Off);
    EXPECT_EQ(box_->list()->horizontalScrollPolicy(), pc::ScrollPolicy::Auto);
    EXPECT_DOUBLE_EQ(box_->list()->elasticSnapDuration(), 1);
    EXPECT_FLOAT_EQ(box_->list()->elasticity(), 0);
    EXPECT_THROW(box_->property("x"), NotImplementsError);

    std::vector<std::string> events;
    // The callback runs inside setCollection(), so it records what the list shows at the very
    // moment the old collection is let go.
    const auto first = std::make_shared<NotedCollection>([&] {
        events.push_back(std::string("first removed while the list showed ") +
                         (box_->list()->dataProvider() == nullptr ? "nothing" : "the first"));
    });
    const auto second = std::make_shared<NotedCollection>([&] { events.push_back("second removed"); });
    const auto shown = std::make_shared<Entry>(Entry{"shown"});
    first->collection()->addItem(shown);
    second->collection()->addItem(std::make_shared<Entry>(Entry{"other"}));
    // The factory is set before the first collection, so it is in place when validate() makes the
    // renderers.
    box_->setCreateListItem([] { return std::make_shared<pc::DefaultListItemRenderer>(100, 20); });
    box_->setCollection(first);
    box_->list()->validate();
    ASSERT_EQ(box_->renderers().size(), 1u);
    EXPECT_EQ(box_->getItemView(shown), box_->renderers()[0].get());
    // A new entry that was never added has no renderer, and the lookup answers null instead of
    // failing.
    EXPECT_EQ(box_->getItemView(std::make_shared<Entry>(Entry{"none"})), nullptr);
    // Without a check for the same collection this call would remove the very collection that is
    // still on show.
    box_->setCollection(first);
    EXPECT_TRUE(events.empty()) << "the same collection again is kept";

    box_->setCollection(second);
    // Fixes the order of a swap: the old collection is removed first, while it is still the list's
    // data provider, and the second one is handed to the list afterwards.
    EXPECT_EQ(events, std::vector<std::string>{"first removed while the list showed the first"});
    EXPECT_EQ(box_->list()->dataProvider(), second->collection());
    box_->list()->validate();
    EXPECT_EQ(box_->getItemView(shown), nullptr) << "the renderer shows the second collection's entry";

    box_->destroy();
    // The one event is still that of the first collection. The second gets no remove() call, so
    // whoever shares it can go on using it after the list box is gone.
    EXPECT_EQ(events.size(), 1u) << "destroying drops the collection without releasing it";
    EXPECT_EQ(box_->collection(), nullptr);
}

TEST_F(KeyframeListsTest, AListBoxNeedsALayoutKindAndItsBounds) {
    // Builds a fresh tree for each call, because making a clip rearranges the display objects it
    // is given.
    const auto root = [] { return sprite("root", {sprite("list")}); };
    // The list kind is given but the layout kind is left out. The layout has no fallback, so the
    // whole clip fails.
    EXPECT_EQ(failureOf([&] { clipOf(listItems(property("list_type", "list")), "Root", root()); }),
              "Value  not exists in LayoutType");
    const auto unknown = root();
    EXPECT_EQ(
        failureOf([&] { clipOf(listItems(property("listbox_layout_type", "spiral")), "Root", unknown); }),
        "Value spiral not exists in LayoutType");
    // The tree is looked at after the failure: the child "list" is still the plain sprite. The
    // layout kind must therefore be read before anything is wrapped or replaced.
    EXPECT_EQ(unknown->getChildAt(0)->name(), "list");
    EXPECT_EQ(dynamic_cast<CompositionSprite*>(unknown->getChildAt(0).get()), nullptr)
        << "no list box was made";

    // The layout is valid here and the library item "List" is empty, so the missing rectangle is
    // what stops the clip.
    const std::string noBounds =
        libraryItem("Root", "root",
                    element("list", "list", "listbox", property("listbox_layout_type", "vertical"))) +
        libraryItem("List", "list");
    EXPECT_EQ(failureOf([&] { clipOf(noBounds, "Root", root()); }),
              "UIListBox list: no rectangle shape \"listbox_bounds\" in its element");

    const auto plain =
        clipOf(listItems(property("list_type", "carousel") + property("listbox_layout_type", "horizontal")),
               "Root", root());
    // Unlike an unknown layout, an unknown list kind is forgiven: "carousel" becomes LIST and the
    // clip is built.
    EXPECT_EQ(&itemOf<kd::UIListBox>(*plain, "list")->listType(), &kd::ListType::LIST)
        << "an unknown kind is a list";
}

TEST_F(KeyframeListsTest, AScrollAreaIs430By320WhateverTheScale) {
    for (const double scaleFactor : {1.0, 2.0}) {
        // The mapping already there is taken out before the new one goes in, and both happen
        // before clipOf(), so that the scroll area is built under the scale factor of this round.
        in.unmap<Environment>();
        in.map<Environment>().toValue(std::make_shared<ScaledEnvironment>(scaleFactor));
        const std::string items =
            libraryItem("Root", "root", element("area", "area", "scroll_area")) + libraryItem("Area", "area");
        const auto area = sprite("area");
        const auto clip = clipOf(items, "Root", sprite("root", {area}));
        const auto scroll = itemOf<kd::UIScrollArea>(*clip, "area");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->displayObject(), area.get());
        EXPECT_EQ(scroll->scrollContainer()->parent(), area.get());

        const auto content = box("content", 0, 1000, 900);
        // The area passes the child on to the content of its scroll container, so the child's
        // parent is neither the area's clip nor the container itself.
        scroll->addChild(content);
        EXPECT_EQ(content->parent(), &scroll->scrollContainer()->content());
        EXPECT_FLOAT_EQ(scroll->scrollContainer()->viewPortWidth(), 430) << "scale factor " << scaleFactor;
        EXPECT_FLOAT_EQ(scroll->scrollContainer()->viewPortHeight(), 320);
        // The content is 900 high and the view 320, which leaves 900 - 320 = 580 to scroll.
        EXPECT_FLOAT_EQ(scroll->scrollContainer()->maxVerticalScrollPosition(), 580);
    }
}

TEST_F(KeyframeListsTest, AProgressBarShowsItsValueAtOnceAndIsNeverNarrowerThan60) {
    const std::string items =
        libraryItem("Root", "root",
                    element("bar", "bar", "progress_bar", property("progress_bar_fill", "fill")) +
                        element("plain", "bar", "progress_bar")) +
        libraryItem("Bar", "bar");
    const auto background = box("background", 0, 100, 14);
    const auto fill = box("fill", 3, 94, 8);
    const auto barClip = sprite("bar", {background, fill}, 12, 16);
    const auto root =
        sprite("root", {barClip, sprite("plain", {box("background", 0, 50, 10), box("marker", 1, 48, 8)})});
    const auto clip = clipOf(items, "Root", root);
    const auto bar = itemOf<kd::UIProgressBar>(*clip, "bar");
    ASSERT_NE(bar, nullptr);
    const auto& control = bar->bar();
    EXPECT_EQ(bar->displayObject(), control.get());
    EXPECT_EQ(bar->name(), "bar");
    EXPECT_EQ(control->parent(), bar->wrapper().get());
    EXPECT_EQ(barClip->parent(), nullptr) << "the control took the clip's place in the wrapper";
    EXPECT_FLOAT_EQ(bar->wrapper()->x(), 12);
    EXPECT_EQ(control->backgroundSkin(), background);
    EXPECT_EQ(control->fillSkin(), fill);
    // The paddings come from where the fill lies on the background: 3 on the left, and 100 - 3 -
    // 94 = 3 on the right.
    EXPECT_FLOAT_EQ(control->paddingLeft(), 3);
    EXPECT_FLOAT_EQ(control->paddingRight(), 3);
    EXPECT_NE(itemOf<kd::UIProgressBar>(*clip, "plain"), nullptr)
        << "\"background\" and \"marker\" by default";

    // The progress is given before the maximum, and the value must still come out as 3 of 4 in
    // this order.
    bar->setProgress(3);
    bar->setMax(4);
    EXPECT_FLOAT_EQ(control->maximum(), 4);
    EXPECT_FLOAT_EQ(control->value(), 3) << "at once, without a glide";
    EXPECT_FALSE(juggler.containsTweens(control));

    // The width is raised from 40 to the least allowed 60, and the height asked for is ignored in
    // both calls: neither 300 nor 1 replaces the background's 14.
    bar->resize(40, 300);
    EXPECT_FLOAT_EQ(control->width(), 60);
    EXPECT_FLOAT_EQ(control->height(), 14) << "the start height";
    bar->resize(250, 1);
    EXPECT_FLOAT_EQ(bar->width(), 250);
    EXPECT_FLOAT_EQ(bar->height(), 14);

    const std::string noFill =
        libraryItem("Root", "root", element("bar", "bar", "progress_bar")) + libraryItem("Bar", "bar");
    // With no fill named in the description the bar looks for "marker", and the error names that
    // default.
    EXPECT_EQ(failureOf([&] {
                  clipOf(noFill, "Root", sprite("root", {sprite("bar", {box("background", 0, 9, 9)})}));
              }),
              "UIProgressBar bar: no child \"marker\" in its clip");
}

TEST_F(KeyframeListsTest, ARadialBarShowsTheShareOfProgressThroughItsMaskWhileOnTheStage) {
    const std::string items = libraryItem("Root", "root", element("ring", "ring", "radial_progressbar")) +
                              libraryItem("Ring", "ring");
    const auto mask = picture("mask", 4, 5, 20);
    const auto marker = picture("radial_marker", 0, 0, 30);
    // Switched off beforehand, so that finding it on again below proves the radial bar did it.
    marker->setSmoothing(false);
    const auto ringClip = sprite("ring", {marker, mask});
    const auto root = sprite("root", {ringClip});
    const auto clip = clipOf(items, "Root", root);
    const auto ring = itemOf<kd::UIRadialProgressBar>(*clip, "ring");
    ASSERT_NE(ring, nullptr);
    const auto& wrapper = ring->wrapper();
    EXPECT_EQ(ring->displayObject(), wrapper.get());
    EXPECT_EQ(wrapper->blendMode(), platform::render::BlendMode::Multiply);
    ASSERT_EQ(wrapper->numChildren(), 3);
    // The bar draws a picture of its own with the texture and position of "mask" and hides the
    // original, so the filter goes on that copy. The marker, first in the clip, ends up at index
    // 2, above it.
    EXPECT_EQ(wrapper->getChildAt(1), ring->maskImage());
    EXPECT_EQ(wrapper->getChildAt(2), marker) << "the marker on top";
    EXPECT_EQ(ring->maskImage()->texture(), mask->texture());
    EXPECT_FLOAT_EQ(ring->maskImage()->x(), 4);
    EXPECT_FALSE(mask->visible());
    EXPECT_TRUE(marker->smoothing());

    auto* filter = dynamic_cast<RadialMask*>(ring->filter().get());
    ASSERT_NE(filter, nullptr);
    ring->setProgress(3);
    ring->setMax(4);
    // The filter gets the share of the maximum: 3 / 4 = 0.75.
    EXPECT_DOUBLE_EQ(filter->progress(), 0.75);
    // A maximum of zero gives progress 0 rather than a division by zero.
    ring->setMax(0);
    EXPECT_DOUBLE_EQ(filter->progress(), 0);

    EXPECT_EQ(ring->maskImage()->filter(), nullptr) << "off the stage";
    // Joining the stage puts the filter on the mask picture and leaving takes it off. The map
    // texture is set by hand in between to show that leaving also lets go of it, while the filter
    // object itself survives and is put back the next time.
    platform::display::Stage stage(200, 100);
    stage.addChild(root);
    EXPECT_EQ(ring->maskImage()->filter(), ring->filter());
    filter->setMapTexture(white(2, 2));
    root->removeFromParent();
    EXPECT_EQ(ring->maskImage()->filter(), nullptr);
    EXPECT_EQ(filter->mapTexture(), nullptr) << "released";
    stage.addChild(root);
    EXPECT_EQ(ring->maskImage()->filter().get(), filter) << "the same filter again";

    const std::string bare = libraryItem("Root", "root", element("ring", "ring", "radial_progressbar")) +
                             libraryItem("Ring", "ring");
    // The clip has its marker but no "mask", so the lookup of the mask picture is what fails.
    EXPECT_EQ(failureOf([&] {
                  clipOf(bare, "Root", sprite("root", {sprite("ring", {picture("radial_marker")})}));
              }),
              "UIRadialProgressBar ring: no picture \"mask\" in its clip");
}

TEST_F(KeyframeListsTest, ProgressAnimationsGlideInTheirTimeOrShowTheTargetAtOnce) {
    // One glide with its expected duration in seconds. The animation is held by reference, since
    // the tests tell the kinds apart by address.
    struct Case {
        const kd::ProgressAnimation& animation;
        double from;
        double to;
        double seconds;
    };
    // At constant speed the time is the distance at one unit a second, in either direction: 0 to 3
    // takes 3 s and 3 to 1 takes 2 s. At constant time it is 0.5 s whatever the distance. From 0.2
    // to 0.7 both take 0.5 s, so the other rows tell them apart.
    for (const auto& c : std::vector<Case>{{kd::ProgressAnimation::CONST_SPEED, 0.2, 0.7, 0.5},
                                           {kd::ProgressAnimation::CONST_SPEED, 0, 3, 3},
                                           {kd::ProgressAnimation::CONST_SPEED, 3, 1, 2},
                                           {kd::ProgressAnimation::CONST_TIME, 0.2, 0.7, 0.5},
                                           {kd::ProgressAnimation::CONST_TIME, 0, 3, 0.5}}) {
        // A new bar for each row keeps the glides apart. Its maximum is 3 because that is the
        // largest value the rows use.
        const auto bar = std::make_shared<pc::ProgressBar>(100, 10);
        bar->setMaximum(3);
        bar->setValue(static_cast<float>(c.from));
        const auto tween = c.animation.apply(bar, c.to);
        ASSERT_NE(tween, nullptr);
        const std::string what =
            c.animation.name() + " " + std::to_string(c.from) + " to " + std::to_string(c.to);
        EXPECT_NEAR(tween->totalTime(), c.seconds, 1e-6) << what;
        juggler.advanceTime(c.seconds * 0.5);
        EXPECT_NEAR(bar->value(), (c.from + c.to) / 2, 1e-5) << what << ", linear";
        // The extra 1e-6 carries the juggler past the end, so that rounding in the two halves
        // cannot leave the glide just short of its target.
        juggler.advanceTime(c.seconds * 0.5 + 1e-6);
        EXPECT_NEAR(bar->value(), c.to, 1e-5) << what;
    }

    const auto bar = std::make_shared<pc::ProgressBar>(100, 10);
    bar->setMaximum(3);
    // Two glides are started on one bar, so that the instant change below has more than one to
    // stop.
    kd::ProgressAnimation::CONST_TIME.apply(bar, 1);
    kd::ProgressAnimation::CONST_SPEED.apply(bar, 2);
    juggler.advanceTime(0.1);
    EXPECT_TRUE(juggler.containsTweens(bar));
    EXPECT_EQ(kd::ProgressAnimation::NO_ANIMATION.apply(bar, 2.5), nullptr);
    EXPECT_FALSE(juggler.containsTweens(bar)) << "every glide of the bar stopped";
    EXPECT_FLOAT_EQ(bar->value(), 2.5);
    // A whole second more would let a forgotten glide show itself by pulling the value away from
    // 2.5.
    juggler.advanceTime(1);
    EXPECT_FLOAT_EQ(bar->value(), 2.5);
    EXPECT_EQ(&kd::ProgressAnimation::parse("const_speed"), &kd::ProgressAnimation::CONST_SPEED);
}

TEST_F(KeyframeListsTest, AMediatorHearsTheFoldsAndMakesTheListViewsByTheItemsNames) {
    const std::string items =
        libraryItem("Root", "root",
                    element("list", "list", "listbox", property("listbox_layout_type", "horizontal")) +
                        element("fold", "fold", "folding_panel")) +
        libraryItem("List", "list",
                    R"(<shape type="rect" name="listbox_bounds" x="0" y="0" width="300" height="80"/>)") +
        libraryItem("Fold", "fold",
                    R"(<shape type="rect" name="folding_min" width="50" height="40"/>
                       <shape type="rect" name="folding_max" width="250" height="40"/>)");
    // The sprites stand in another order than the elements in the description, so they can only be
    // matched by name.
    const auto clip = clipOf(items, "Root", sprite("root", {sprite("fold"), sprite("list")}));
    // Declared before the binding that refers to it, so the mediator is destroyed after it.
    ListMediator mediator;
    UIBinding binding(mediator);
    binding.map(clip);

    itemOf<kd::UIFoldingPanel>(*clip, "fold")->toggle();
    // The panel starts folded, so the first toggle reports false, read from the sender at the time
    // of the call.
    EXPECT_EQ(mediator.folds, std::vector<bool>{false});
    const auto list = itemOf<kd::UIListBox>(*clip, "list");
    const auto collection = std::make_shared<FixedItemsCollection>();
    collection->collection()->addItem(std::make_shared<Entry>(Entry{"one"}));
    // Set after map(), when the mediator's factory is already in place; one entry then means one
    // call of it.
    list->setCollection(collection);
    list->list()->validate();
    EXPECT_EQ(mediator.made, 1);
    EXPECT_EQ(list->renderers().size(), 1u);
    binding.unmap();
}
