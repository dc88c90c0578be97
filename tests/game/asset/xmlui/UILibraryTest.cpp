/*
 * Loads whole packs into a UILibrary and checks the clips, textures and fonts that come out of
 * them. Packs are mostly described in JSON and built by the fixture; those a tool would not write
 * are zipped by hand. load() either throws, ends at once or ends on a later turn, and the
 * fixture's outcome records the end, so a test resets it before it watches another load. For
 * custom controls attachFactory() must be called before a clip is created, because the library
 * asks for each control while it builds. Fonts go into a process-wide registry, so the font tests
 * also destroy their libraries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UIPackFixture.h"
#include "ZipWriter.h"
#include "game/asset/uiElements/UIStaticImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/PngTextureLoader.h"
#include "game/asset/xmlui/TextureAtlasJson.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/UIFactory.h"
#include "platform/core/Error.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::DisplayObject;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using uipacktest::bitmap;
using uipacktest::clip;
using uipacktest::json;

namespace {

// Gives the text of whatever run() throws, or an empty string if it throws nothing. Error is
// caught first so that its own message() is used and not the general what().
std::string messageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const platform::core::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Keys in extra are added last and replace those set here.
json instance(const std::string& name, const std::string& item, const json& extra = json::object()) {
    json e = {{"type", "instance"}, {"name", name}, {"libraryItem", item}};
    e.update(extra);
    return e;
}

// As with instance(), extra wins over the defaults, so a test can give a textString or a property
// of its own.
json text(const std::string& name, const json& extra = json::object()) {
    json e = {{"type", "text"},
              {"name", name},
              {"width", 100},
              {"height", 30},
              {"textString", "authored"},
              {"textFormat", {{"face", "Arial"}, {"size", 20}, {"fillColor", "#102030"}}}};
    e.update(extra);
    return e;
}

// A control made by the factory: it counts its post-construct calls and, at its init,
// notes what its own elements already are.
class DemoButton : public UIItemSprite {
public:
    // Counts for the class and not for an object, and goes on counting through all tests of the
    // run; compare differences, not totals.
    static inline int declarations = 0;

    // Looks its label up here and not in a constructor, as the children exist only once the
    // library has filled the control.
    void init(const std::shared_ptr<UILibraryElementAsset>& element) {
        ++inits;
        label = dynamic_cast<UITextField*>(getChildByName("_label"));
        initElement = element;
    }
    // The table ties a name to a method. The name matters more than the method, since a derived
    // class replaces an entry by using the same name.
    void declareUIPostConstruct(UIPostConstructTable& table) const override {
        ++declarations;
        table.postConstruct("init", &DemoButton::init);
    }

    int inits = 0;
    // Not owned: the label belongs to the control's children.
    UITextField* label = nullptr;
    std::shared_ptr<UILibraryElementAsset> initElement;
};

// A control whose init redefines its base's and calls it itself.
class DemoPanelButton : public DemoButton {
public:
    // Calls the base's init itself, because the table no longer does so after the redefinition.
    void ownInit(const std::shared_ptr<UILibraryElementAsset>& element) {
        ++ownInits;
        init(element);
    }
    // The base declares first and this class then puts its own method under the same name "init".
    // One entry remains, so ownInit runs once and init runs only through it.
    void declareUIPostConstruct(UIPostConstructTable& table) const override {
        DemoButton::declareUIPostConstruct(table);
        table.postConstruct("init", &DemoPanelButton::ownInit);
    }
    int ownInits = 0;
};

class UILibraryTest : public uipacktest::UIPackFixture {
protected:
    // Answers the library's requests from a factory with the two demo controls.
    void attachFactory(game::UILibrary& lib) {
        factory.registerClass<DemoButton>("button1");
        factory.registerClass<DemoPanelButton>("panel_button");
        // The listener refers to the fixture's factory, so the fixture has to outlive any clip
        // building by this library.
        lib.addEventListener<UIElementRequest>(
            UIElementRequest::UI_ELEMENT_REQUEST,
            [this](UIElementRequest& r) { factory.elementRequestHandler(r); });
    }

    // Knows only "button1" and "panel_button"; any other type is left without an answer.
    UIFactory factory;
};

// One window with the cases several tests need: two siblings called "same", a ui_type written as a
// template, one the factory does not know, one on a text, and an instance without any.
json windowPack() {
    return uipacktest::pack(json::array({
        bitmap("red.png", "red"),
        bitmap("green.png", "green"),
        clip("btn_skin", json::array({text("_label"), instance("_out", "red.png")})),
        clip("window", json::array({
                           {{"type", "shape"},
                            {"name", "bounds"},
                            {"x", 667},
                            {"y", 375},
                            {"width", 1334},
                            {"height", 750}},
                           instance("btn", "btn_skin",
                                    {{"property", {{"name", "ui_type"}, {"value", "button{= 0 + 1}"}}}}),
                           instance("same", "green.png", {{"x", 5}}),
                           instance("same", "red.png", {{"x", 6}, {"rotation", 90}}),
                           text("tf", {{"property", {{"name", "ui_type"}, {"value", "label"}}}}),
                           instance("plain", "btn_skin"),
                           instance("static", "btn_skin",
                                    {{"property", {{"name", "ui_type"}, {"value", "static_image"}}}}),
                       })),
    }));
}

}  // namespace

TEST_F(UILibraryTest, APackWithoutAtlasCompletesInsideLoadAndAPngOneOnALaterTurn) {
    // A pack with no bitmaps has no atlas to decode, so its load can finish before load() returns.
    auto bare = library(build(uipacktest::pack(json::array({clip("c", json::array())}), json::object())));
    bare->load();
    EXPECT_EQ(outcome, std::optional<std::string>("complete")) << "no texture to wait for";
    EXPECT_EQ(bare->atlas(), nullptr);

    // Cleared because outcome still holds the first library's "complete", which would hide that
    // the second is not ready.
    outcome.reset();
    auto png = library(build(uipacktest::pack(json::array({bitmap("red.png", "red")}))));
    png->load();
    EXPECT_EQ(outcome, std::nullopt) << "the picture is decoded on a later turn";
    turns(1);
    EXPECT_EQ(outcome, std::optional<std::string>("complete"));
    ASSERT_NE(png->atlas(), nullptr);
    // Textures are stored by index and not by item name: the only picture, "red.png", is "0".
    EXPECT_NE(png->atlas()->getTexture("0"), nullptr);
}

TEST_F(UILibraryTest, ABrokenPackFailsInLoadAndAnUndecodableOrAtfTextureEndsInError) {
    content::ZipWriter noLibrary;
    noLibrary.add("out.json", std::string("{}"));
    EXPECT_THAT(messageOf([&] { library(noLibrary.bytes())->load(); }), HasSubstr("has no library.json"));
    // Empty bytes are refused by the constructor already, before there is anything to load.
    EXPECT_THAT(messageOf([&] { std::make_shared<game::UILibrary>(root, std::vector<uint8_t>{}); }),
                HasSubstr("neither archive bytes nor an archive"));

    const auto pack = build(uipacktest::pack(json::array({bitmap("red.png", "red")})));
    // Repacks a good pack with another library.json and a picture member of the test's choice.
    // out.json is kept, so only the replaced parts can cause the error.
    const auto rezip = [&](const std::string& libraryJson, const std::string& member,
                           std::vector<uint8_t> bytes) {
        platform::runtime::ZipArchive original(pack, "pack");
        content::ZipWriter zip;
        zip.add("library.json", libraryJson);
        zip.add("out.json", original.read("out.json", 1 << 20));
        zip.add(member, std::move(bytes));
        return zip.bytes();
    };
    const std::string png =
        R"({"data": {"libraryItem": {"libraryName": "red.png", "itemType": "bitmap", "bitmapIndex": "0.png"}}})";
    const std::string atf = R"({"data": {"textureType": "atf", "libraryItem": []}})";

    // The description does not say "atf", so a PNG is expected, and its absence is thrown straight
    // out of load().
    EXPECT_THAT(messageOf([&] {
                    library(rezip(png, "out.atf", {1, 2, 3}))->load();
                }),
                HasSubstr("has no out.png"));

    // Here the member exists and only its bytes are no picture. That shows during decoding, so the
    // error comes through outcome after some turns and not as an exception.
    auto broken = library(rezip(png, "out.png", {1, 2, 3}));
    broken->load();
    turns(2);
    ASSERT_TRUE(outcome);
    EXPECT_THAT(*outcome, HasSubstr("no texture")) << "an undecodable picture";

    outcome.reset();
    // No turns are run before the check below: a texture type that is not supported needs no
    // decoding to be refused.
    auto compressed = library(rezip(atf, "out.atf", {'A', 'T', 'F', 0}));
    compressed->load();
    ASSERT_TRUE(outcome) << "the refusal is at once, so the error comes inside load()";
    EXPECT_THAT(*outcome, HasSubstr("no texture"));
}

TEST_F(UILibraryTest, ElementsBuildTopFirstAndSameNamedSiblingsAreBothListed) {
    auto lib = loaded(windowPack());
    attachFactory(*lib);
    const auto window = lib->createClip("window");

    // File order: bounds, btn, same(5), same(6), tf, plain, static; the first is on top.
    std::vector<std::string> names;
    // Index 0 is the bottom of the display list, so the names read in the reverse of the file's
    // order.
    for (const auto& child : window->children()) names.push_back(child->name());
    EXPECT_THAT(names, ElementsAre("static", "plain", "tf", "same", "same", "btn", "bounds"));

    const auto sames = std::count_if(window->children().begin(), window->children().end(),
                                     [](const auto& c) { return c->name() == "same"; });
    EXPECT_EQ(sames, 2);
    // A negative index counts from the end: of seven children, -2 is index 5, next to the top.
    EXPECT_EQ(window->getChildAt(-2)->name(), "btn");
    EXPECT_FLOAT_EQ(window->getChildAt(4)->x(), 5) << "the first listed of two alike is on top";
    // The pack gives degrees and the display object holds radians: 90 becomes pi / 2.
    EXPECT_FLOAT_EQ(window->getChildAt(3)->rotation(), static_cast<float>(M_PI / 2));
    EXPECT_NE(dynamic_cast<platform::display::Image*>(window->getChildAt(3).get()), nullptr)
        << "an instance of a bitmap is a plain image";

    // The shape is placed at (667, 375), half of 1334 x 750, yet its rectangle starts at 0, 0: the
    // position is not part of it.
    const auto* bounds = dynamic_cast<UIShape*>(window->getChildByName("bounds"));
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ((std::array{bounds->rectangle().x, bounds->rectangle().y, bounds->rectangle().width,
                          bounds->rectangle().height}),
              (std::array{0.f, 0.f, 1334.f, 750.f}));
    EXPECT_FALSE(bounds->touchable());
    EXPECT_LT(window->getBounds(window.get()).width, 1334) << "the marker does not widen its container";
}

TEST_F(UILibraryTest, TheClipRegistersItsUIItemsAndTheFirstListedOfANameWins) {
    auto lib = loaded(uipacktest::pack(json::array({
        clip("c", json::array({text("t", {{"textString", "first"}}), text("t", {{"textString", "second"}}),
                               instance("s", "c2")})),
        clip("c2", json::array({text("inner")})),
    })));
    // Building starts with the last element, "s". Its inner text is thus registered first, then
    // "second" and finally "first", which is the one a lookup by name returns.
    const auto c = lib->createClip("c");
    std::vector<std::string> listed;
    for (const auto& item : c->uiList()) listed.push_back(item->name());
    EXPECT_THAT(listed, ElementsAre("inner", "t", "t"))
        << "built last-listed first; a plain sprite is no item";
    // The UI item and the display object are reached through different types, so the item is asked
    // for its display object before the cast.
    const auto* t = dynamic_cast<UITextField*>(c->getUIItem("t")->displayObject());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "first");
    EXPECT_EQ(c->getUIItem("none"), nullptr);

    c->addChild(std::make_shared<platform::display::Sprite>());
    EXPECT_EQ(c->uiList().size(), 3u) << "nothing is registered after building";
    // Disposing empties the registry as well, so no lookup can lead to an element of a disposed
    // clip.
    c->dispose();
    EXPECT_EQ(c->getUIItem("t"), nullptr);
    EXPECT_TRUE(c->uiList().empty());
}

TEST_F(UILibraryTest, SharedClipsAreOneAndCreatedClipsMany) {
    auto lib = loaded(windowPack());
    EXPECT_EQ(lib->getClip("window"), lib->getClip("window"));
    // Both clips are alive during the comparison, so different pointers really mean different
    // objects.
    EXPECT_NE(lib->createClip("window"), lib->createClip("window"));
    EXPECT_THAT(messageOf([&] { lib->createClip("nothing"); }), HasSubstr("has no item nothing"));
    // The item exists but is of the wrong kind, which is another error than an unknown name. The
    // next line has it the other way round, with a clip asked for as a raw one.
    EXPECT_THAT(messageOf([&] { lib->createClip("red.png"); }), HasSubstr("not implements"));
    EXPECT_THAT(messageOf([&] { lib->createRawClip("window"); }), HasSubstr("not implements"));

    outcome.reset();
    // "a" and "b" hold each other, while "c" and "d" are sound and serve to try the library after
    // the failure.
    auto looping = loaded(uipacktest::pack(json::array(
        {clip("a", json::array({instance("b", "b")})), clip("b", json::array({instance("a", "a")})),
         clip("c", json::array({instance("x", "d")})), clip("d", json::array())})));
    EXPECT_THAT(messageOf([&] { looping->createClip("a"); }), HasSubstr("nests deeper than 32 clips"))
        << "a pack whose clips hold each other fails instead of never ending";
    // The depth count has to return to zero when the error leaves the build; otherwise this
    // shallow clip would be refused too.
    EXPECT_EQ(looping->createClip("c")->numChildren(), 1) << "and the next clip builds";
}

TEST_F(UILibraryTest, ADisposedSharedClipIsBuiltAnewAtTheNextRequest) {
    auto lib = loaded(windowPack());
    // first is held to the end of the test, so its address cannot be reused and the comparison
    // with second means something.
    const auto first = lib->getClip("window");
    first->dispose();
    const auto second = lib->getClip("window");
    EXPECT_NE(first, second);
    EXPECT_GT(second->numChildren(), 0) << "a whole clip, not the disposed one";
    EXPECT_EQ(lib->getClip("window"), second);

    lib->destroyOnlyClip();
    EXPECT_NE(lib->getClip("window"), second) << "the library let go of its shared clips";
}

TEST_F(UILibraryTest, TheFactoryAnswersByRenderedUiTypeAndTracesWhatItLacks) {
    // Capturing starts before the pack is loaded, so the list holds every trace line of the
    // building that follows.
    auto& lines = captureTrace();
    auto lib = loaded(windowPack());
    attachFactory(*lib);
    // Other tests may have read the class already, so only the growth from here on is checked.
    const int declaredBefore = DemoButton::declarations;
    const auto window = lib->createClip("window");

    auto* button = dynamic_cast<DemoButton*>(window->getChildByName("btn"));
    ASSERT_NE(button, nullptr) << "\"button{= 0 + 1}\" is looked up as button1";
    EXPECT_EQ(button->inits, 1);
    ASSERT_NE(button->label, nullptr) << "its own elements are built before its init";
    EXPECT_EQ(button->initElement->name(), "btn");
    EXPECT_EQ(button->property("ui_type").asText(), "button1");
    // The item is one of several bases of the button and may lie at another address, hence the
    // cast before comparing pointers.
    EXPECT_EQ(window->getUIItem("btn").get(), static_cast<UIItem*>(button));

    const auto& plain = *window->getChildByName("plain");
    const auto& staticImage = *window->getChildByName("static");
    // typeid demands exactly UISprite, where a dynamic_cast would also accept a control derived
    // from it.
    EXPECT_EQ(typeid(plain), typeid(UISprite)) << "no ui_type: a plain sprite";
    EXPECT_EQ(typeid(staticImage), typeid(UISprite));
    EXPECT_EQ(dynamic_cast<UISprite*>(window->getChildByName("plain"))->numChildren(), 2)
        << "filled with the item's elements";
    EXPECT_THAT(lines, Contains(HasSubstr("UIClass not found:static_image")));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("UIClass not found") != std::string::npos; }),
        1)
        << "none for the element without a ui_type, nor for the text's";

    // The count grows by one if this test is the first to use the class and by nothing if an
    // earlier one did; a second window must not add to it.
    lib->createClip("window");
    EXPECT_LE(DemoButton::declarations - declaredBefore, 1) << "the class is read once for the run";
}

TEST_F(UILibraryTest, ARedefinedInitRunsOnceAndASecondAnswerFails) {
    auto lib = loaded(uipacktest::pack(json::array({
        clip("skin", json::array({text("_label")})),
        clip("c", json::array({instance("p", "skin",
                                        {{"property", {{"name", "ui_type"}, {"value", "panel_button"}}}})})),
    })));
    attachFactory(*lib);
    const auto c = lib->createClip("c");
    auto* panel = dynamic_cast<DemoPanelButton*>(c->getChildByName("p"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ownInits, 1);
    EXPECT_EQ(panel->inits, 1) << "the base's init through the redefinition only";

    // Made by hand to try the answer without a library. The first answer stops the event, so no
    // later listener is asked, and a second one is an error.
    UIElementRequest request(panel->elementAsset());
    request.setResponce(std::make_shared<UISprite>());
    EXPECT_TRUE(request.stopsImmediatePropagation());
    EXPECT_EQ(messageOf([&] { request.setResponce(std::make_shared<UISprite>()); }),
              "Responce already exists!");
    // A control that was never given its element has no properties to read and says so by
    // throwing.
    EXPECT_EQ(messageOf([] { UIItemSprite().property("x"); }), "Call UISprite.initUIItem() before!");
}

TEST_F(UILibraryTest, MasksImagesAndScaleGridsAreBuiltByLayer) {
    // An 8 x 8 picture with a grid from 2 to 6 on both axes, which leaves a 4 x 4 middle to
    // stretch.
    json grid = clip("grid", json::array({instance("bitmap", "red.png", {{"width", 8}, {"height", 8}})}));
    grid["scalingGrid"] = {{"left", 2}, {"top", 2}, {"right", 6}, {"bottom", 6}};
    auto lib = loaded(uipacktest::pack(json::array({
        bitmap("red.png", "red"),
        grid,
        clip("plain_art", json::array({instance("bitmap", "red.png", {{"width", 8}, {"height", 6}})})),
        clip("sizeless_art", json::array({instance("bitmap", "red.png")})),
        clip("c",
             json::array({
                 instance("masked", "red.png", {{"layerType", "masked"}, {"parentLayer", "m"}}),
                 {{"type", "image"}, {"name", "m"}, {"libraryItem", "plain_art"}, {"layerType", "mask"}},
                 instance("fill", "red.png", {{"layerType", "masked"}, {"parentLayer", "n"}}),
                 {{"type", "image"}, {"name", "n"}, {"libraryItem", "sizeless_art"}, {"layerType", "mask"}},
                 {{"type", "image"}, {"name", "g"}, {"libraryItem", "grid"}},
                 {{"type", "image"},
                  {"name", "s"},
                  {"libraryItem", "plain_art"},
                  {"property", {{"name", "ui_type"}, {"value", "static_image"}}}},
                 {{"type", "image"}, {"name", "i"}, {"libraryItem", "plain_art"}},
             })),
        clip("lost",
             json::array({instance("x", "red.png", {{"layerType", "masked"}, {"parentLayer", "m"}})})),
        clip("texty", json::array({text("t")})),
        clip("not_art", json::array({{{"type", "image"}, {"name", "x"}, {"libraryItem", "texty"}}})),
    })));
    const auto c = lib->createClip("c");
    // A mask is a plain white quad that takes only its size from the art: 8 x 6 as written in
    // plain_art, not the 8 x 8 of the bitmap.
    auto* mask = dynamic_cast<platform::display::Quad*>(c->getChildByName("m"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->color(), 0xffffffu);
    EXPECT_EQ(mask->quadWidth(), 8);
    EXPECT_EQ(mask->quadHeight(), 6) << "the size of the art's element";
    // The two are tied by name: "masked" names "m" as its parentLayer. The mask is listed later
    // and so built earlier, and it is there when it is needed.
    EXPECT_EQ(c->getChildByName("masked")->mask().get(), mask);
    auto* sizeless = dynamic_cast<platform::display::Quad*>(c->getChildByName("n"));
    ASSERT_NE(sizeless, nullptr);
    EXPECT_EQ(sizeless->quadWidth(), 8) << "an art element without a size masks the bitmap's own";
    EXPECT_EQ(sizeless->quadHeight(), 8);
    // The scaling grid of the library item, not anything on the element, turns the image into a
    // nine-slice one.
    EXPECT_NE(dynamic_cast<platform::display::NineSliceImage*>(c->getChildByName("g")), nullptr);
    EXPECT_NE(dynamic_cast<UIStaticImage*>(c->getChildByName("s")), nullptr);
    EXPECT_NE(c->getUIItem("s"), nullptr) << "a static image is a UI item";
    // A static image or a nine-slice one would be wrong here, so the exact type is compared.
    const auto& image = *c->getChildByName("i");
    EXPECT_EQ(typeid(image), typeid(platform::display::Image));

    EXPECT_EQ(messageOf([&] { lib->createClip("lost"); }), "Maks <m> not found for <x>");
    // The clip exists but begins with a text, so there is no bitmap to make an image of.
    EXPECT_THAT(messageOf([&] { lib->createClip("not_art"); }),
                HasSubstr("does not start with a bitmap instance"));
}

TEST_F(UILibraryTest, FramesShowTheirObjectsAndThePortraitStartsSurprised) {
    // This pack comes from the game's content and is not written in the test, so the frame names
    // and counts below depend on that file.
    auto lib = loadedBytes(buildFile("common/x1/character_inspector_vera.json"));
    const auto portrait = lib->createClip("character");
    EXPECT_EQ(portrait->currentFrame(), std::optional<std::string>("surprised"));
    ASSERT_EQ(portrait->numChildren(), 1);
    const auto* face = dynamic_cast<platform::display::Image*>(portrait->getChildAt(0).get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name(), "emotions");
    EXPECT_EQ(portrait->frameNames().size(), 6u);

    portrait->showFrame("angry");
    EXPECT_EQ(portrait->currentFrame(), std::optional<std::string>("angry"));
    // Showing a frame adds its objects and takes none away: the surprised face stays at index 0
    // and the angry one comes on top at 1.
    EXPECT_EQ(portrait->numChildren(), 2) << "a shown frame's objects stay shown";
    EXPECT_NE(portrait->getChildAt(1).get(), face);
    // An unknown frame name changes nothing, neither the current frame nor the children, and is no
    // error.
    portrait->showFrame("nothing");
    EXPECT_EQ(portrait->currentFrame(), std::optional<std::string>("angry"));
    EXPECT_EQ(portrait->numChildren(), 2);
    EXPECT_EQ(messageOf([&] { portrait->appendFrame(std::nullopt, std::make_shared<UISprite>()); }),
              "frameName can't be null");
}

TEST_F(UILibraryTest, BitmapFontsRegisterAtTheEndAndLeaveWithTheirLibrary) {
    auto& fonts = platform::display::FontRegistry::instance();
    json font = {{"libraryName", "bmpFonts/digits"},
                 {"itemType", "bmpFont"},
                 {"fontName", "uipack_test_digits*"},
                 {"font",
                  {{"file", "bebas-neue/BebasNeue-Bold.otf"},
                   {"package", "fonts-bebas-neue"},
                   {"size", 20},
                   {"characters", "0123"}}}};
    const auto description = uipacktest::pack(json::array({font, clip("c", json::array())}));
    auto lib = loaded(description);
    ASSERT_TRUE(fonts.hasBitmapFont("uipack_test_digits*"));
    // One glyph for each of the four characters "0123" in the description.
    EXPECT_EQ(fonts.bitmapFont("uipack_test_digits*")->glyphCount(), 4u);

    // The glyphs lie in the library's own texture, so the font has to leave the registry together
    // with it.
    lib->destroy();
    EXPECT_FALSE(fonts.hasBitmapFont("uipack_test_digits*")) << "no font over a released texture";

    outcome.reset();
    auto second = loaded(description);
    outcome.reset();
    // Registers under the same name as second and takes its place, so second no longer owns the
    // registered font when it is destroyed.
    auto third = loaded(description);
    const auto latest = fonts.bitmapFont("uipack_test_digits*");
    second->destroy();
    // Compares the font object and not just the name, since a name alone would not show whose font
    // is left.
    EXPECT_EQ(fonts.bitmapFont("uipack_test_digits*"), latest)
        << "a font another library registered since stays";
    third->destroy();
    EXPECT_FALSE(fonts.hasBitmapFont("uipack_test_digits*"));
}

TEST_F(UILibraryTest, AFontWithoutItsPictureIsNotRegisteredAndOneWithoutADescriptionIsEmpty) {
    auto& fonts = platform::display::FontRegistry::instance();
    // The picture of a tool-built pack under font items written by hand.
    const auto art = build(uipacktest::pack(json::array({bitmap("red.png", "red")})));
    platform::runtime::ZipArchive original(art, "art");
    content::ZipWriter zip;
    // "lost" points at a picture the atlas does not have, while "blank" has picture "0" but names
    // a description that is not in the archive.
    zip.add("library.json", std::string(R"({"data": {"libraryItem": [
        {"libraryName": "lost", "itemType": "bmpFont", "fontName": "uipack_test_lost*", "bitmapIndex": "nothing"},
        {"libraryName": "blank", "itemType": "bmpFont", "fontName": "uipack_test_blank*", "bitmapIndex": "0",
         "fontXML": "missing.fnt"}]}})"));
    zip.add("out.json", original.read("out.json", 1 << 20));
    zip.add("out.png", original.read("out.png", 1 << 20));
    auto lib = loadedBytes(zip.bytes());
    EXPECT_FALSE(fonts.hasBitmapFont("uipack_test_lost*"));
    ASSERT_TRUE(fonts.hasBitmapFont("uipack_test_blank*"));
    // A missing description is no failure of the pack: the font is registered, with no glyphs.
    EXPECT_EQ(fonts.bitmapFont("uipack_test_blank*")->glyphCount(), 0u);
    // Takes the blank font out of the shared registry again.
    lib->destroy();
}

TEST_F(UILibraryTest, FontDescriptionsWithDeclarationsOrDeepNestingAreRefused) {
    // Puts the given text into a pack as the description of its only font. The description is read
    // during load(), so a refusal is thrown from there.
    const auto withFont = [&](const std::string& xml) {
        content::ZipWriter zip;
        zip.add("library.json",
                std::string(R"({"data": {"libraryItem": {"libraryName": "f", "itemType": "bmpFont",
            "fontName": "uipack_test_refused*", "bitmapIndex": "f", "fontXML": "f.fnt"}}})"));
        zip.add("f.fnt", xml);
        return zip.bytes();
    };
    // The declaration itself is the reason for the refusal, whatever the entity in it points to.
    EXPECT_THAT(
        messageOf([&] {
            library(
                withFont("<?xml version=\"1.0\"?><!DOCTYPE font [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                         "<font><info face=\"&x;\"/></font>"))
                ->load();
        }),
        HasSubstr("document type declarations are not read"));
    // Forty elements, each opened and closed properly, so depth is the only thing there is to
    // object to.
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "<a>";
    for (int i = 0; i < 40; ++i) deep += "</a>";
    EXPECT_THAT(messageOf([&] { library(withFont(deep))->load(); }), HasSubstr("nest deeper than"));
    // The same pack with an ordinary description, to show that the two refusals come from the XML
    // and not from the way the pack is put together.
    EXPECT_EQ(messageOf([&] { library(withFont("<font><info face=\"x\"/></font>"))->load(); }), "")
        << "a plain description loads";
}
