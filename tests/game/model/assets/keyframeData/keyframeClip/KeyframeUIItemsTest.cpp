/*
 * Drives the UI items that wrap parts of a keyframe clip and checks what a player would see and
 * hear from them. The button tests build a clip whose children are named after button states, put
 * it on a 400 x 300 stage, feed pointer events to the native stage and read back which children
 * are visible. The later tests need no pointer: they set texts, frame labels and image sources on
 * items and inspect the display objects underneath. The image test also turns the event loop,
 * because its picture arrives some time after it is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "KeyframeClipFixture.h"
#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIIcon.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UILabel.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIMouseEventButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIStaticImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Stage.h"
#include "support/PngBytes.h"
#include "support/TurnUntil.h"

using namespace game;
using namespace keyframecliptest;
namespace kd = game::keyframeData;
using platform::core::Value;
using Phase = platform::runtime::PointerEvent::Phase;

namespace {

// A child element with only properties.
class PropertiesElement : public KeyframeElement {
public:
    explicit PropertiesElement(Properties properties) : _properties(std::move(properties)) {}
    std::shared_ptr<KeyframeLibraryItem> libraryItem() const override { return nullptr; }
    Properties properties() const override { return _properties; }
    const std::string& libraryName() const override { return _libraryName; }
    std::optional<std::string> name() const override { return "btn"; }
    int index() const override { return 0; }
    std::optional<std::string> type() const override { return "element"; }

private:
    Properties _properties;
    // A member rather than a literal in the getter, because libraryName() returns a reference that
    // must stay valid as long as the element.
    std::string _libraryName = "button";
};

// A 40 x 30 button clip at (100, 100) of the stage with the state clips named.
struct ButtonTest : ::testing::Test {
    platform::display::NativeStage native{400, 300, false};
    // Obtained from native, so it must stay declared after it: members are initialised in
    // declaration order.
    platform::display::DisplayList& display = native.startDisplayList(400, 300);
    std::shared_ptr<platform::display::Sprite> clip;

    void TearDown() override { native.disposeDisplayList(); }

    // The faces keep their default position and so lie on top of each other. With the clip at
    // (100, 100) they cover x 100 to 140 and y 100 to 130 of the stage, which is why (110, 110)
    // hits the button and (300, 250) misses it. The clip gets a holder as parent because the
    // button later puts its wrapper in the clip's place there.
    std::shared_ptr<platform::display::Sprite> buttonClip(const std::vector<std::string>& states) {
        std::vector<std::shared_ptr<platform::display::DisplayObject>> children;
        for (const auto& state : states) {
            auto face = std::make_shared<platform::display::Image>(white(40, 30));
            face->setName(state);
            children.push_back(face);
        }
        // Overwrites the clip of an earlier call, so shown() speaks of the button built last.
        clip = sprite("btn", children, 100, 100);
        display.stage().addChild(sprite("holder", {clip}));
        return clip;
    }
    std::shared_ptr<kd::UIButton> button(const std::vector<std::string>& states,
                                         KeyframeElement::Properties properties = {}) {
        return std::make_shared<kd::UIButton>(buttonClip(states),
                                              std::make_shared<PropertiesElement>(std::move(properties)));
    }
    // Advances the display by one frame after the event, so that a check after the call sees its
    // effect on the clips.
    void pointer(Phase phase, float x, float y) {
        native.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
        display.advanceTime(1.0 / 60);
    }
    void tap(float x, float y) {
        pointer(Phase::Down, x, y);
        pointer(Phase::Up, x, y);
    }
    // The names of the state clips shown.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        // Reads children in display order. An empty result means that no state clip is visible,
        // which is a valid look for a button lacking the clip it would need.
        for (int i = 0; i < clip->numChildren(); ++i)
            if (clip->getChildAt(i)->visible()) names.push_back(clip->getChildAt(i)->name());
        return names;
    }
    using Names = std::vector<std::string>;
};

}  // namespace

// Walks one button through hover, press and release, then through a press that is dragged away.
TEST_F(ButtonTest, WithoutADownClipAPressedButtonHidesBothClipsAndClicksWhereTheTouchEnds) {
    const auto btn = button({"_out", "_over"});
    int clicks = 0;
    btn->onClick().add([&](kd::UIButton* sender) {
        EXPECT_EQ(sender, btn.get());
        ++clicks;
    });
    EXPECT_EQ(shown(), Names{"_out"});
    // The clip now sits one level deeper, inside the wrapper, so the holder is the wrapper's
    // parent and the clip's grandparent.
    EXPECT_EQ(btn->wrapper()->parent(), clip->parent()->parent()) << "the wrapper took the clip's place";
    EXPECT_EQ(btn->name(), "btn");

    pointer(Phase::Hover, 110, 110);
    EXPECT_EQ(shown(), Names{"_over"});
    pointer(Phase::Down, 110, 110);
    EXPECT_EQ(shown(), Names{}) << "no clip for the pressed state";
    pointer(Phase::Up, 110, 110);
    // The release leads back to "_out" although the pointer has not left the button; "_over" would
    // take another hover.
    EXPECT_EQ(shown(), Names{"_out"});
    EXPECT_EQ(clicks, 1);

    pointer(Phase::Down, 110, 110);
    pointer(Phase::Move, 300, 250);
    // The touch began on the button, but (300, 250) lies beyond its right and lower edges at 140
    // and 130, so the count stays at the 1 from the first press.
    pointer(Phase::Up, 300, 250);
    EXPECT_EQ(clicks, 1) << "an end outside the container gives no click";
}

TEST_F(ButtonTest, TheFlagsChangeTheLookThroughTheFallbackClips) {
    struct Case {
        Names states;
        bool checked, disabled, hover;
        Names expected;
    };
    const Case cases[] = {
        {{"_out", "_over"}, false, true, false, {"_out"}},                 // no "_disable"
        {{"_out", "_over", "_disable"}, false, true, true, {"_disable"}},  // hovered, then disabled
        {{"_out", "_over"}, true, false, true, {"_over"}},                 // no "_over_checked"
        {{"_out", "_out_checked"}, true, false, false, {"_out_checked"}},
    };
    for (const Case& c : cases) {
        // Each button() call adds one more holder at the same place, so the previous one has to go
        // or two buttons would lie under the pointer.
        display.stage().removeChildren(0, -1, true);
        const auto btn = button(c.states);
        // The hover comes before the flags because the second case needs a button that already
        // shows "_over" when it is disabled: "_disable" must win over the hover.
        if (c.hover) pointer(Phase::Hover, 110, 110);
        btn->setCheckedState(c.checked);
        btn->setDisableState(c.disabled);
        EXPECT_EQ(shown(), c.expected) << c.states.size() << c.checked << c.disabled;
        // Takes the pointer to an empty corner, so that the hover of one case does not carry over
        // to the button the next case builds at the same spot.
        pointer(Phase::Hover, 390, 290);
    }
    display.stage().removeChildren(0, -1, true);
    const auto btn = button({"_out", "_disable", "_out_checked"});
    // Both flags are set together here. Clearing the disabled one must bring back "_out_checked"
    // and not plain "_out", so the checked flag has to survive the time in the disabled look.
    btn->setCheckedState(true);
    btn->setDisableState(true);
    btn->setDisableState(false);
    EXPECT_EQ(shown(), Names{"_out_checked"}) << "enabled again at once, in the checked look";
}

TEST_F(ButtonTest, InTriggerModeAClickTogglesTheCheckedFlagBeforeOnClickAndDisabledStillClicks) {
    struct Case {
        Value trigger;
        bool expected;
    };
    // The texts "0" and "false" turn the mode on just as the number 2 does, so the property is not
    // read as a yes or no. For the undefined value the property is left out altogether, and the
    // mode stays off.
    for (const Case& c : {Case{Value("0"), true}, Case{Value("false"), true}, Case{Value(2), true},
                          Case{Value(""), false}, Case{Value(), false}}) {
        display.stage().removeChildren(0, -1, true);
        KeyframeElement::Properties properties;
        if (!c.trigger.isUndefined()) properties["button_trigger"] = c.trigger;
        EXPECT_EQ(button({"_out"}, properties)->triggerMode(), c.expected) << c.trigger.toText();
    }

    display.stage().removeChildren(0, -1, true);
    const auto btn = button({"_out", "_out_checked"}, {{"button_trigger", Value("0")}});
    // Set before the listeners are added, so that whatever this change announces stays out of the
    // recorded list.
    btn->setDisableState(true);
    std::vector<std::string> heard;
    btn->propertyChangedSignal().add(
        [&](INotifyPropertyChanged*, const std::string& name, const Value& value) {
            heard.push_back(name + "=" + value.toText());
        });
    btn->onClick().add([&](kd::UIButton*) { heard.push_back("click"); });
    tap(110, 110);
    tap(110, 110);
    // Two taps give four entries. The flag changes before the click is sent, so a click listener
    // that reads checkedState() gets the new state; the second tap turns it back to false.
    EXPECT_EQ(heard, (Names{"checkedState=true", "click", "checkedState=false", "click"}));
    EXPECT_FALSE(btn->checkedState());
}

TEST_F(ButtonTest, TheLabelIsTheUntouchableCaptionFieldAndTheButtonListensOnlyOnTheStage) {
    auto caption = std::make_shared<kd::UITextField>(30, 20, "Play");
    // The name is what makes this field the button's caption; the button at the end of the test
    // has no such child.
    caption->setName("_label");
    const auto btn = std::make_shared<kd::UIButton>(
        [&] {
            // Builds the clip first and adds the caption to it before the button's constructor
            // runs, since the touchable check directly after construction expects the caption to
            // be found by then.
            buttonClip({"_out"});
            clip->addChild(caption);
            return clip;
        }(),
        nullptr);
    EXPECT_FALSE(caption->touchable());
    btn->setLabel("Go");
    EXPECT_EQ(btn->label(), "Go");

    int clicks = 0;
    btn->onClick().add([&](kd::UIButton*) { ++clicks; });
    // A copy of the shared pointer, so the wrapper stays alive while it has no parent and can be
    // added to the holder again.
    const auto wrapper = btn->wrapper();
    auto* holder = wrapper->parent();
    holder->removeChild(wrapper.get());
    tap(110, 110);
    holder->addChild(wrapper);
    EXPECT_EQ(clicks, 0) << "off the stage it hears no touches";
    tap(110, 110);
    EXPECT_EQ(clicks, 1) << "back on the stage, it hears them again";

    // Destroying drops the click listeners, so the tap that follows leaves the count at 1.
    btn->destroy();
    EXPECT_EQ(btn->onClick().listenerCount(), 0u);
    tap(110, 110);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button({"_out"})->label(), "") << "without a caption";
}

// This variant takes its click from the native stage's release event instead of the end of the
// display touch, so it is given the native stage as well.
TEST_F(ButtonTest, AMouseEventButtonClicksOnTheNativeReleaseOverItOnly) {
    const auto btn =
        std::make_shared<kd::UIMouseEventButton>(buttonClip({"_out", "_down"}), nullptr, &native);
    int clicks = 0;
    btn->onClick().add([&](kd::UIButton*) { ++clicks; });
    EXPECT_EQ(btn->uiType(), KeyframeClipItemType::BUTTON);

    // Sent directly instead of through pointer(), so no display frame runs: the native event alone
    // must not produce a click.
    native.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, 110, 110});
    EXPECT_EQ(clicks, 0) << "a release without a touch begun on it";

    pointer(Phase::Down, 110, 110);
    // The button listens for the native release just from the start of a touch to its end; the
    // flag is false again after the release below.
    EXPECT_TRUE(btn->listensToRelease());
    EXPECT_EQ(shown(), Names{"_down"});
    // The release point differs from the press point but is still inside the 40 x 30 clip. A count
    // of exactly 1 shows that the end of the touch did not add a second click.
    pointer(Phase::Up, 120, 115);
    EXPECT_EQ(clicks, 1) << "the release clicks, the touch's end does not";
    EXPECT_FALSE(btn->listensToRelease());
    EXPECT_EQ(shown(), Names{"_out"});

    pointer(Phase::Down, 110, 110);
    pointer(Phase::Move, 300, 250);
    pointer(Phase::Up, 300, 250);
    EXPECT_EQ(clicks, 1) << "released outside the container";
}

namespace {

struct SimpleItemsTest : KeyframeClipFixture {};

}  // namespace

TEST_F(SimpleItemsTest, LabelsAndIconsShowTheirTextAndFrame) {
    auto field = std::make_shared<kd::UITextField>(30, 20, "default");
    field->setName("text");
    const auto box = sprite("lbl", {field});
    const auto parent = sprite("root", {box});
    // The label writes into the child named "text" of the box it is given, and it clears the
    // "default" text on construction.
    kd::UILabel label(box);
    EXPECT_EQ(label.text(), "") << "emptied at first";
    label.setText("12");
    EXPECT_EQ(field->text(), "12");
    label.setText("");
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.name(), "lbl");

    nlohmann::json description = nlohmann::json::parse(R"({"name": "icons", "frameRate": 10,
      "symbols": [{"name": "icon", "type": "movie", "frames": 3,
        "labels": [{"name": "soft", "frame": 2}, {"name": "hard", "frame": 3}],
        "layers": [{"keyframes": [{"frame": 1, "parts": [{"texture": "dot"}]}]}]}]})");
    // Describes the texture that the movie's keyframe refers to as "dot", a white 4 x 4 square. It
    // must be in the description before the build reads it.
    description["textures"] = {
        {"dot",
         {{"width", 4},
          {"height", 4},
          {"draw",
           {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}, {"fill", "#ffffff"}}}}}}};
    platform::anim::KeyframeAnimLibrary icons(
        platform::anim::AnimationPack::read(content::AnimationBuilder::build(description, "icons"), "icons"));
    kd::UIIcon icon(icons.createMovie("icon"));
    EXPECT_FALSE(icon.movie()->isPlaying()) << "stopped on construction";
    // Jumps to the frame that carries the label: "hard" is on frame 3 in the description above.
    // The movie stays stopped there.
    icon.setLabel("hard");
    EXPECT_EQ(icon.movie()->currentFrame(), 3);
    EXPECT_FALSE(icon.movie()->isPlaying());
    EXPECT_EQ(icon.label(), "");
}

TEST_F(SimpleItemsTest, NoItemOfTheLayerHasPropertiesByName) {
    auto field = std::make_shared<kd::UITextField>(30, 20);
    field->setName("text");
    const auto root = sprite("root", {sprite("lbl", {field}), picture("pic"), sprite("btn")});
    // The static casts are unchecked, so the indexes must follow the child order above: 0 is the
    // label's box, 1 the picture and 2 the button's clip.
    const std::vector<std::shared_ptr<UIItem>> items = {
        field,
        std::make_shared<kd::UILabel>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(root->getChildAt(0))),
        std::make_shared<kd::UIStaticImage>(root->getChildAt(1)),
        std::make_shared<kd::UIButton>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(root->getChildAt(2)),
            nullptr)};
    for (const auto& item : items) {
        EXPECT_THROW(item->property("x"), NotImplementsError) << item->name();
        EXPECT_THROW(item->hasProperty("x"), NotImplementsError);
        EXPECT_THROW(item->propertyKeys(), NotImplementsError);
    }
}

TEST_F(SimpleItemsTest, AnImageLoadsItsSourceWhileOnTheStageAndStretchesItOverItsBounds) {
    // The mappings have to exist before getInstance() builds the atlases from them.
    in.map<NtfAtlasItemRemoved>().asSingleton();
    in.map<Atlases>().asSingleton();
    in.getInstance<Atlases>()->register_();
    write(dir / "app" / "images" / "a.png", testsupport::pngBytes(4, 4, 0xFF0000FFu));
    // The element "img" of Root refers to the item Pic with the type "image", and the shape named
    // "image_bounds" in Pic gives the area the picture has to fill. The sprite tree below repeats
    // the name "img" so that the clip can match the two.
    const std::string items =
        libraryItem("Root", "root", element("img", "pic", "image")) +
        libraryItem(
            "Pic", "pic",
            "<shape type=\"rect\" name=\"image_bounds\" x=\"5\" y=\"6\" width=\"40\" height=\"30\"/>");
    platform::display::Stage stage(400, 300);
    const auto frame = sprite("img", {picture("bg")}, 20, 10);
    const auto clip = clipOf(items, "Root", sprite("root", {frame}));
    auto image = std::dynamic_pointer_cast<kd::UIImage>(clip->getUIItem("img"));
    ASSERT_NE(image, nullptr);
    const auto& mask = image->displayObject()->mask();
    ASSERT_NE(mask, nullptr) << "the wrapper shows the clip through the bounds only";
    EXPECT_EQ((std::vector<float>{mask->x(), mask->y(), mask->width(), mask->height()}),
              (std::vector<float>{5, 6, 40, 30}));

    image->setImageSrc("app:/images/a.png");
    EXPECT_EQ(image->picture(), nullptr) << "off the stage nothing is asked";
    // Being added to the stage is what starts the loading of the source set before. The picture
    // comes asynchronously, hence the wait on the loop.
    stage.addChild(clip->movie());
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return image->picture() != nullptr; }));
    const auto& pic = image->picture();
    EXPECT_EQ(pic->parent(), frame.get()) << "above the clip's own children";
    // The clip's own "bg" child keeps index 0, so the loaded picture is drawn over it.
    EXPECT_EQ(frame->getChildIndex(pic.get()), 1);
    EXPECT_FLOAT_EQ(pic->x(), 5);
    EXPECT_FLOAT_EQ(pic->y(), 6);
    // The file is 4 x 4 pixels, so it is scaled by 10 across and 7.5 down: the picture fills the
    // bounds without keeping its proportions.
    EXPECT_FLOAT_EQ(pic->width(), 40);
    EXPECT_FLOAT_EQ(pic->height(), 30);

    // The old picture goes at once, without waiting for the outcome of the new request, so a
    // missing file does not leave the previous image showing.
    image->setImageSrc("app:/images/missing.png");
    EXPECT_EQ(image->picture(), nullptr) << "a new source takes the old picture away";
    stage.removeChild(clip->movie().get());
    image->destroy();
    EXPECT_EQ(image->imageSrc(), "");
}
