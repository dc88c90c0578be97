/*
 * Tests how ItemImage copies the named parts of a room item's movie into a separate picture, and
 * how ObjectUtil lists and dumps values. The movie comes from an animation pack built in memory,
 * whose parts have distinct positions, scales and visibility so that each copied property can be
 * told apart. The picture tests vary the kind of source and the constructor's flags, then compare
 * the copy with the movie's own parts. The last picture test takes a copy off the stage to see
 * what it releases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "AnimationBuilder.h"
#include "game/view/room/IRoomItemView.h"
#include "game/view/utils/ItemImage.h"
#include "game/view/utils/ObjectUtil.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/core/Error.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

using namespace game;
using platform::core::Value;
using platform::display::Image;

namespace {

// A room item's movie: "item" at (30, 20) scaled 2, a hidden "invisible" at (10, 5) and
// "path" at (40, 50), half transparent; a second movie without pictures named "item".
platform::anim::KeyframeAnimLibrary roomLibrary() {
    // The fill covers the full 10 by 8 texture, so the part "item" at scale 2 is 20 wide, which
    // the copy is checked against.
    auto solid = [](const char* colour) {
        return nlohmann::json{
            {"width", 10},
            {"height", 8},
            {"draw",
             {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 8}, {"fill", colour}}}}};
    };
    auto description = nlohmann::json::parse(R"({
      "name": "lamp",
      "frameRate": 10,
      "symbols": [
        {"name": "lamp", "type": "movie", "frames": 1, "layers": [
          {"keyframes": [{"frame": 1, "parts": [
            {"texture": "blue", "name": "invisible", "x": 10, "y": 5, "visible": false},
            {"texture": "red", "name": "item", "x": 30, "y": 20, "scaleX": 2, "scaleY": 2},
            {"texture": "green", "name": "path", "x": 40, "y": 50, "alpha": 0.5, "rotation": 45}]}]}]},
        {"name": "empty", "type": "movie", "frames": 1, "layers": [
          {"keyframes": [{"frame": 1, "parts": [{"texture": "red", "name": "other"}]}]}]}
      ]
    })");
    // The textures are added after parsing because they come from the helper above. Their keys
    // must match the "texture" names used by the parts.
    description["textures"] = {
        {"red", solid("#ff0000")}, {"green", solid("#00ff00")}, {"blue", solid("#0000ff")}};
    // The description is built into a pack and read back, so the movies come out of the pack
    // reader rather than being put together by hand.
    return platform::anim::KeyframeAnimLibrary(
        platform::anim::AnimationPack::read(content::AnimationBuilder::build(description, "lamp"), "lamp"));
}

// The room view's item as the picture sees it.
class FakeRoomItemView : public platform::display::Sprite, public IRoomItemView {
public:
    // The clip is handed out as the original clip, while the item layer is null, so a picture made
    // from this view has to find its parts through the clip.
    explicit FakeRoomItemView(std::shared_ptr<platform::display::DisplayObject> clip)
        : _clip(std::move(clip)) {}
    const std::shared_ptr<platform::display::DisplayObject>& originalClip() const override { return _clip; }
    platform::display::DisplayObject* itemLayer() const override { return nullptr; }

private:
    std::shared_ptr<platform::display::DisplayObject> _clip;
};

// Members are initialised in the order they are declared, so the library must stay above the movie
// that is created from it.
struct ItemImageTest : ::testing::Test {
    platform::anim::KeyframeAnimLibrary library = roomLibrary();
    std::shared_ptr<platform::anim::TimelineMovie> movie = library.createMovie("lamp");
    // Gives null when the movie has no child of that name or when the child is not an Image.
    Image* part(const char* name) const { return dynamic_cast<Image*>(movie->getChildByName(name)); }
};

}  // namespace

TEST_F(ItemImageTest, CopiesTheItemsPartsOnTheRoomsTexturesPlacedAsInTheRoom) {
    const auto picture = std::make_shared<ItemImage>(movie);
    ASSERT_NE(picture->item, nullptr);
    ASSERT_NE(picture->invisible, nullptr);
    ASSERT_EQ(picture->numChildren(), 3);
    EXPECT_EQ(picture->getChildAt(0), picture->invisible) << "at the bottom";
    EXPECT_TRUE(picture->invisible->visible()) << "hidden in the room, shown in the copy";
    EXPECT_EQ(picture->item->texture(), part("item")->texture()) << "shares the room's texture";
    // The item keeps its own place and scale inside the picture, and its width is 10 * 2 = 20. The
    // picture as a whole takes the placement of "path", checked below.
    EXPECT_FLOAT_EQ(picture->item->x(), 30);
    EXPECT_FLOAT_EQ(picture->item->scaleX(), 2);
    EXPECT_FLOAT_EQ(picture->item->width(), 20);

    EXPECT_EQ(picture->source().get(), part("path")) << "the last part found";
    EXPECT_FLOAT_EQ(picture->x(), 40);
    EXPECT_FLOAT_EQ(picture->alpha(), 0.5f);
    // The pack gives degrees and the display object answers radians: 45 * pi / 180 = 0.785398.
    EXPECT_NEAR(picture->rotation(), 0.785398f, 1e-5) << "45 degrees in the pack";
    EXPECT_FLOAT_EQ(picture->pivotX(), picture->width() / 2) << "centred pivot";
}

TEST_F(ItemImageTest, ZeroCoordinatesPutTheItemAtTheOriginAndKeepTheInvisiblePartBesideIt) {
    // The flags, in order, ask for zero coordinates, for the invisible part, and for the clip's
    // placement on the container. The last is off here, so the picture stays at (0, 0) with no
    // pivot.
    const auto picture = std::make_shared<ItemImage>(movie, true, true, false);
    EXPECT_FLOAT_EQ(picture->item->x(), 0);
    EXPECT_FLOAT_EQ(picture->item->y(), 0);
    // The part's own place (10, 5) is not used: 0 - 30 = -30 across and 0 - 20 = -20 down.
    EXPECT_FLOAT_EQ(picture->invisible->x(), -30) << "at (0, 0) of its place, less the item's position";
    EXPECT_FLOAT_EQ(picture->invisible->y(), -20);
    EXPECT_FLOAT_EQ(picture->x(), 0) << "the container is not moved either";
    EXPECT_FLOAT_EQ(picture->pivotX(), 0);

    const auto shadow = std::make_shared<ItemImage>(movie, true, false, false);
    EXPECT_EQ(shadow->numChildren(), 1) << "without the invisible part only the item";
    EXPECT_EQ(shadow->invisible, nullptr);
    EXPECT_FLOAT_EQ(shadow->alpha(), 1) << "and nothing of the clip's placement";
}

TEST_F(ItemImageTest, TakesImagesAndRoomItemViewsAndRefusesAnythingElse) {
    // This image has no name, yet it becomes the item: a lone Image is taken as it is, without the
    // search by name that a movie gets.
    const auto lone = std::make_shared<Image>(part("item")->texture());
    const auto fromImage = std::make_shared<ItemImage>(lone, false, false);
    ASSERT_NE(fromImage->item, nullptr);
    EXPECT_EQ(fromImage->source(), lone);

    const auto fromView = std::make_shared<ItemImage>(std::make_shared<FakeRoomItemView>(movie));
    ASSERT_NE(fromView->item, nullptr);
    EXPECT_FLOAT_EQ(fromView->item->x(), 30) << "placed from the view's own clip";
    EXPECT_EQ(fromView->numChildren(), 3);

    // The second movie's picture is named "other", so nothing matches. The result is an empty
    // picture with a null item, not an error.
    const auto nothingNamed = std::make_shared<ItemImage>(library.createMovie("empty"));
    EXPECT_EQ(nothingNamed->item, nullptr);
    EXPECT_EQ(nothingNamed->numChildren(), 0);

    // The exception is caught by hand so that its message can be compared as well as its type.
    try {
        std::make_shared<ItemImage>(std::make_shared<platform::display::Sprite>());
        FAIL() << "a plain sprite was taken";
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(e.what(), "source must be an instance of Movie or Image");
    }
}

TEST_F(ItemImageTest, LeavingTheStageDropsTheFilterAndDisposesThePicture) {
    platform::display::Stage stage(100, 100);
    // The test's own pointer keeps the picture alive after it leaves the stage, so its filter and
    // listeners can still be examined.
    const auto picture = std::make_shared<ItemImage>(movie);
    stage.addChild(picture);
    picture->setFilter(std::make_shared<platform::display::ColorMatrixFilter>());
    int heard = 0;
    picture->addEventListener("ping", [&](platform::display::Event&) { ++heard; });
    picture->removeFromParent();
    EXPECT_EQ(picture->filter(), nullptr);
    picture->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0) << "disposed: its listeners are gone";
}

TEST(ObjectUtilTest, ListsKeysAndDumpsNestedValuesWithGrowingIndents) {
    const Value obj = Value::fromJson(
        R"({"name": "lamp", "count": 3, "found": true, "none": null, "tags": [], "info": {}, "at": {"x": 1}})");
    // Keys come in the order the object was written, a list answers its indexes as strings, and a
    // plain number has no keys.
    EXPECT_EQ(ObjectUtil::keys(obj),
              (std::vector<std::string>{"name", "count", "found", "none", "tags", "info", "at"}));
    EXPECT_EQ(ObjectUtil::keys(Value::list({1, 2})), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(ObjectUtil::keys(Value(5)).empty());

    // Nested values get one more dash in the prefix, so x inside "at" is printed after "-->".
    // Strings are quoted, and empty lists and objects have their own words.
    EXPECT_EQ(ObjectUtil::traceObject(obj),
              "\n-> name: \"lamp\"\n-> count: 3\n-> found: true\n-> none: null\n-> tags: [Empty Array]"
              "\n-> info: [Empty Object]\n-> at: [Object]\n--> x: 1");
    EXPECT_EQ(ObjectUtil::traceObject(Value::list({"a"}), ""), "0: \"a\"")
        << "no line breaks without an indent";
    // An empty object at the top level prints differently from an empty one nested under a key,
    // which gives [Empty Object] above.
    EXPECT_EQ(ObjectUtil::traceObject(Value::object()), "\n-> [object Object]");
    EXPECT_EQ(ObjectUtil::traceObject(Value::null()), "\n-> null");
    EXPECT_EQ(ObjectUtil::traceObject(Value(7), "* "), "\n* 7");
}
