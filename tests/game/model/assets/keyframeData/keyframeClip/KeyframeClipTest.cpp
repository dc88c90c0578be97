/*
 * Makes clips from a description and a matching display tree, then checks which UI items come out,
 * under which names and elements, and what happens to the tree. The description is walked from its
 * last child to its first, and each child is looked up in the movie by name and index. Items that
 * need display objects of their own put them into the movie while the walk goes on, so the order
 * of the walk shows in the final child positions. The later tests cover descriptions that fail and
 * children that are skipped, and the last one plays a real keyframe movie to see that the changed
 * tree holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "KeyframeClipFixture.h"
#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIContainer.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScaleGrid.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIStaticImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

using namespace game;
using namespace keyframecliptest;
namespace kd = game::keyframeData;
using platform::display::DisplayObject;

namespace {

using KeyframeClipTest = KeyframeClipFixture;

// The description lists a movie's top layer first; the walk goes from the bottom.
const std::string FRAME = libraryItem(
    "Frame", "frame", "<value name=\"scalingGrid\" left=\"2\" right=\"8\" top=\"3\" bottom=\"7\"/>");

}  // namespace

// A child with a scaling grid is replaced by a nine-slice image, and a text gets a field inserted
// among the pictures. Nothing is taken out of the parent, so positions shift as the walk goes on.
TEST_F(KeyframeClipTest, TextsAndNineSliceImagesTakeThePlacesOfTheirChildren) {
    const std::string panel = libraryItem(
        "Panel", "panel",
        element("frame2", "frame") +
            "<text name=\"title\" x=\"5\" y=\"6\" width=\"50\" height=\"20\"><format "
            "name=\"size\">14</format>"
            "<format name=\"alignment\">center</format><format name=\"fillColor\">#336699</format></text>" +
            element("frame", "frame") + element("bg", "frame", "empty"));
    // Bottom to top, this is the description read backwards, with the title left out because it
    // exists only there.
    const auto root = sprite("panel", {picture("bg"), picture("frame", 3, 4), picture("frame2", 0, 20)});
    const auto clip = clipOf(panel + FRAME, "Panel", root);

    EXPECT_EQ(clip->getUIItem("bg"), nullptr) << "\"empty\" makes nothing, grid or not";
    // Three pictures, two grids and one text. The grid for frame goes in at 1 and pushes its
    // picture to 2; the title goes in at 2 and pushes that picture to 3; the grid for frame2 goes
    // in at 4 and pushes its picture to 5.
    ASSERT_EQ(root->numChildren(), 6);
    EXPECT_EQ(root->getChildAt(0)->name(), "bg");

    auto* grid = dynamic_cast<kd::UIScaleGrid*>(root->getChildAt(1).get());
    ASSERT_NE(grid, nullptr) << "a child without ui_type whose item has a grid";
    EXPECT_EQ(clip->getUIItem("frame").get(), static_cast<UIItem*>(grid));
    EXPECT_EQ(grid->uiType(), KeyframeClipItemType::SCALE_GRID);
    EXPECT_FLOAT_EQ(grid->x(), 3);
    EXPECT_FLOAT_EQ(grid->y(), 4);
    // The middle part starts at 2, 3 and measures 8 - 2 = 6 by 7 - 3 = 4.
    const auto& cut = grid->scale9Grid();
    EXPECT_EQ((std::vector<float>{cut.x, cut.y, cut.width, cut.height}), (std::vector<float>{2, 3, 6, 4}));

    auto* title = dynamic_cast<kd::UITextField*>(root->getChildAt(2).get());
    ASSERT_NE(title, nullptr) << "the text goes in at its own position, 2";
    EXPECT_EQ(title->name(), "title");
    EXPECT_EQ(title->text(), "");
    EXPECT_FLOAT_EQ(title->x(), 5);
    EXPECT_FLOAT_EQ(title->y(), 6);
    EXPECT_EQ(title->format().size, 14);
    EXPECT_EQ(title->format().color, 0x336699u);
    EXPECT_EQ(title->format().horizontalAlign, platform::display::HorizontalAlign::Center);
    // The description names no vertical alignment, so this is the value used without one.
    EXPECT_EQ(title->format().verticalAlign, platform::display::VerticalAlign::Top);
    EXPECT_FALSE(title->touchable());

    const auto& oldFrame = root->getChildAt(3);
    EXPECT_EQ(oldFrame->name(), "") << "the replaced picture stays, nameless and hidden";
    EXPECT_FALSE(oldFrame->visible());
    EXPECT_FLOAT_EQ(oldFrame->width(), 0);

    // Position 3 plus the one nine-slice image already in the parent.
    auto* grid2 = dynamic_cast<kd::UIScaleGrid*>(root->getChildAt(4).get());
    ASSERT_NE(grid2, nullptr);
    EXPECT_EQ(grid2->name(), "frame2");
    EXPECT_FLOAT_EQ(grid2->y(), 20);
    EXPECT_FALSE(root->getChildAt(5)->visible());
}

// Both containers are called box, one inside the other. The inner is registered first and the
// outer then takes over the name, so a lookup by name gives the outer, while getUIList() still
// gives both.
TEST_F(KeyframeClipTest, OfItemsOfOneNameTheOuterWinsTheNameAndBothAreListedInnerFirst) {
    const std::string items = libraryItem("Root", "root", element("box", "box", "ui_container")) +
                              libraryItem("Box", "box", element("box", "inner", "ui_container")) +
                              libraryItem("Inner", "inner");
    const auto inner = sprite("box");
    const auto outer = sprite("box", {inner});
    const auto clip = clipOf(items, "Root", sprite("root", {outer}));

    const auto list = clip->getUIList("box");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->displayObject(), inner.get());
    EXPECT_EQ(list[1]->displayObject(), outer.get());
    EXPECT_EQ(clip->getUIItem("box"), list[1]);
    ASSERT_EQ(clip->uiList().size(), 1u) << "only the name table's item is bound";
    EXPECT_EQ(clip->uiList()[0], list[1]);

    EXPECT_EQ(clip->getElement("box")->libraryName(), "box") << "the name maps to the last item's element";
    // A lookup by display object or by item tells the two apart where the shared name cannot.
    EXPECT_EQ(clip->getElement(inner.get())->libraryName(), "inner");
    EXPECT_EQ(clip->getElement(list[0].get())->libraryName(), "inner");
    const auto rootElement = clip->getElement();
    // The clip's own element was placed by no parent, hence no name and index 0.
    ASSERT_NE(rootElement, nullptr);
    EXPECT_EQ(rootElement->name(), std::nullopt);
    EXPECT_EQ(rootElement->index(), 0);
    EXPECT_EQ(rootElement->libraryName(), "root");
    // A cast to a reference throws when the item is of another kind, so no null check is needed.
    EXPECT_EQ(dynamic_cast<kd::UIContainer&>(*list[1]).owner(), clip.get());
}

// The index counts only children of the same name. The movie holds pic, other and pic, so index 1
// is the picture at position 2, and the one named other between them does not count.
TEST_F(KeyframeClipTest, AChildOfIndexOneIsTheSecondOfItsNameFromTheBottom) {
    const std::string items =
        libraryItem("Root", "root",
                    element("pic", "p", "static_image") + element("pic", "p", "static_image") +
                        element("gone", "p", "static_image"));
    const auto first = picture("pic");
    const auto second = picture("pic");
    const auto clip = clipOf(items, "Root", sprite("root", {first, picture("other"), second}));

    const auto pics = clip->getUIList("pic");
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0]->displayObject(), second.get()) << "the later in the file, index 1, is walked first";
    EXPECT_EQ(pics[1]->displayObject(), first.get());
    EXPECT_EQ(clip->getElement(second.get())->index(), 1);
    EXPECT_EQ(dynamic_cast<kd::UIStaticImage&>(*pics[0]).uiType(), KeyframeClipItemType::STATIC_IMAGE);
    EXPECT_EQ(clip->getUIItem("gone"), nullptr) << "a child missing from the movie is skipped";
}

// The two elements share the name box but refer to different library items, and neither has a
// ui_type. The clip refuses this even though the movie holds a sprite for each of them.
TEST_F(KeyframeClipTest, MappingOneContainerToTwoElementsFails) {
    const std::string items = libraryItem("Root", "root", element("box", "a") + element("box", "b")) +
                              libraryItem("A", "a") + libraryItem("B", "b");
    const auto root = sprite("root", {sprite("box"), sprite("box")});
    EXPECT_EQ(failureOf([&] { clipOf(items, "Root", root); }), "Mapped elements must not be changed!");
}

// One item may be registered under several names, but each name only once. A repeated call throws
// before it changes the list or the name table.
TEST_F(KeyframeClipTest, RegisteringAnItemTwiceUnderOneNameFails) {
    const std::string items = libraryItem("Root", "root", element("pic", "p", "static_image"));
    const auto clip = clipOf(items, "Root", sprite("root", {picture("pic")}));
    const auto pic = clip->getUIItem("pic");

    clip->registerUIItem(pic, "x");
    EXPECT_EQ(clip->getUIItem("x"), pic);
    EXPECT_EQ(clip->getUIItem("pic"), pic) << "its own entry stays";
    EXPECT_EQ(failureOf([&] { clip->registerUIItem(pic, "x"); }), "UIItem x already register");
    // Without a second argument the item is registered under its own name, which the clip has
    // already used for it.
    EXPECT_EQ(failureOf([&] { clip->registerUIItem(pic); }), "UIItem pic already register");
    // One entry comes from making the clip and one from the extra name x, which is still listed
    // under the item's own name.
    EXPECT_EQ(clip->getUIList("pic").size(), 2u) << "the failed calls stored nothing";
    EXPECT_EQ(clip->uiList().size(), 2u);
}

// Neither case throws. Without a movie there is no root element or container either; with an
// unknown class the movie is kept and simply has no items.
TEST_F(KeyframeClipTest, AMissingMovieOrLibraryItemGivesAClipWithoutItems) {
    const std::string items = libraryItem("Root", "root", element("pic", "p", "static_image"));
    const auto none = clipOf(items, "Root", nullptr);
    EXPECT_TRUE(none->uiList().empty());
    EXPECT_EQ(none->getElement(), nullptr);
    EXPECT_EQ(none->asDisplayObjectContainer(), nullptr);

    const auto root = sprite("root", {picture("pic")});
    const auto unknown = clipOf(items, "Other", root);
    EXPECT_TRUE(unknown->uiList().empty());
    EXPECT_EQ(unknown->movie(), root);
}

// The plain library item is empty, so the label finds no text field and the image finds no bounds.
// The exception leaves clipOf(), which means that one incomplete item prevents the whole clip from
// being made.
TEST_F(KeyframeClipTest, AnItemMissingARequiredPartFailsItsClipNamingBoth) {
    const std::string label =
        libraryItem("Root", "root", element("lbl", "plain", "label")) + libraryItem("Plain", "plain");
    EXPECT_EQ(failureOf([&] { clipOf(label, "Root", sprite("root", {sprite("lbl")})); }),
              "UILabel lbl: no text field \"text\" in its clip");
    const std::string image =
        libraryItem("Root", "root", element("img", "plain", "image")) + libraryItem("Plain", "plain");
    EXPECT_EQ(failureOf([&] { clipOf(image, "Root", sprite("root", {sprite("img")})); }),
              "UIImage img: no shape \"image_bounds\" in its element");
}

// In contrast to a missing required part, a display object of an unsuitable kind raises nothing
// and leaves the clip without that item. The movie has no child named grid at all, so the scaling
// grid of its library item has nothing to act on.
TEST_F(KeyframeClipTest, AChildOfTheWrongKindIsSkipped) {
    const std::string items = libraryItem(
        "Root", "root",
        element("btn", "plain", "button") + element("ico", "plain", "icon") + element("grid", "frame"));
    const auto root = sprite("root", {sprite("ico"), picture("btn")});
    const auto clip = clipOf(items + libraryItem("Plain", "plain") + FRAME, "Root", root);
    EXPECT_TRUE(clip->uiList().empty())
        << "a picture is no button, a sprite no movie, and no picture for the grid";
    // No field, grid or wrapper was added for the skipped children.
    EXPECT_EQ(root->numChildren(), 2);
}

// A movie of the keyframe runtime, as the power-up entries use one: a button whose
// caption is a text child of its own symbol, and a text of the root, over four frames.
TEST_F(KeyframeClipTest, AKeyframeMovieKeepsItsItemsWhileItPlays) {
    // Layers and parts run from the bottom up here, bg before btn, while the XML below lists btn
    // first. The names of the parts must match the element names there.
    nlohmann::json description = nlohmann::json::parse(R"({"name": "control", "frameRate": 10,
      "symbols": [
        {"name": "button", "type": "movie", "frames": 1, "layers": [{"keyframes": [{"frame": 1, "parts": [
          {"texture": "face", "name": "_out"}, {"texture": "face", "name": "_over", "visible": false}]}]}]},
        {"name": "control", "type": "movie", "frames": 4, "layers": [
          {"keyframes": [{"frame": 1, "parts": [{"texture": "face", "name": "bg"}]}]},
          {"keyframes": [{"frame": 1, "parts": [{"symbol": "button", "name": "btn", "x": 10, "y": 30}]}]}]}]})");
    // The texture is drawn from a shape, so no picture file is needed. The extra pair of braces
    // around the shape makes draw an array with one object in it.
    description["textures"] = {
        {"face",
         {{"width", 40},
          {"height", 20},
          {"draw",
           {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 40}, {"height", 20}, {"fill", "#ffffff"}}}}}}};
    // The description is built into a pack and read back in memory, so the movie comes from the
    // same reader as a stored pack would.
    platform::anim::KeyframeAnimLibrary runtime(platform::anim::AnimationPack::read(
        content::AnimationBuilder::build(description, "control"), "control"));
    const std::string items =
        libraryItem("control", "control",
                    element("btn", "button", "button") +
                        "<text name=\"tf_amount\" x=\"2\" y=\"3\" width=\"30\" height=\"14\"/>" +
                        element("bg", "bg", "static_image")) +
        libraryItem("button", "button",
                    "<text name=\"_label\" x=\"0\" y=\"0\" width=\"40\" height=\"20\"/>") +
        libraryItem("bg", "bg");
    const auto movie = runtime.createMovie("control");
    const auto clip = clipOf(items, "control", movie);

    auto button = std::dynamic_pointer_cast<kd::UIButton>(clip->getUIItem("btn"));
    ASSERT_NE(button, nullptr);
    // The caption belongs to the button's own symbol, yet it is registered with the same clip as
    // the button.
    ASSERT_NE(clip->getUIItem("_label"), nullptr) << "the caption is made before its button";
    button->setLabel("x3");
    const auto amount = std::dynamic_pointer_cast<kd::UITextField>(clip->getUIItem("tf_amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(movie->getChildIndex(amount.get()), 1) << "between the background and the button";
    // The button's container sits inside a wrapper, and it is the wrapper that stands in the movie
    // and takes over the part's position, x 10.
    EXPECT_EQ(movie->getChildIndex(button->wrapper().get()), 2);
    EXPECT_FLOAT_EQ(button->wrapper()->x(), 10);

    platform::display::Stage stage(200, 100);
    stage.addChild(movie);
    // Four frames at 10 a second last 0.4 seconds. Six steps of 0.1 make 0.6, so the movie passes
    // its end and starts again, which is when it could put its own parts back.
    for (int i = 0; i < 6; ++i) movie->advanceTime(0.1);
    EXPECT_EQ(amount->parent(), movie.get());
    EXPECT_EQ(button->wrapper()->parent(), movie.get());
    EXPECT_EQ(button->container()->parent(), button->wrapper().get())
        << "the looping movie left the button wrapped";
    EXPECT_EQ(button->label(), "x3");
    int buttons = 0;
    // Each comparison adds 1 or 0, which counts the direct children of the movie named btn.
    for (int i = 0; i < movie->numChildren(); ++i) buttons += movie->getChildAt(i)->name() == "btn";
    EXPECT_EQ(buttons, 1) << "no second button was placed";
}
