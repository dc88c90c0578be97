/*
 * Builds clips with text fields from small packs described in JSON and checks the box, format,
 * filter and text the fields end up with. The main fixture points the process-wide folders and
 * stores at a temporary directory and writes one English text file there before a test begins. A
 * test then makes its clip with fields() and, where localised text matters, calls startTexts()
 * afterwards, so the fields must pick up texts that arrive after they were built. The second
 * fixture reads text formats from the library's records and builds no clip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../xmlui/UIPackFixture.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/TextFormatAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "game/model/assets/download/AssetsImpl.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "platform/core/Random.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/GlowFilter.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/AssetLoaderMappings.h"
#include "support/TempDir.h"

using namespace game;
using platform::display::HorizontalAlign;
using platform::display::VerticalAlign;
using uipacktest::clip;
using uipacktest::json;

namespace {

// The format asks for left alignment and italic on purpose: the first test expects a centred,
// upright field, so these two values show that neither is carried over from the pack.
json field(const std::string& name, const std::string& source) {
    json e = {{"type", "text"},
              {"name", name},
              {"width", 200},
              {"height", 40},
              {"lineType", "single line"},
              {"textString", "authored"},
              {"textFormat",
               {{"face", "Bebas Neue Bold"},
                {"size", 24},
                {"fillColor", "#ffffff"},
                {"alignment", "left"},
                {"italic", true}}}};
    // With an empty source the element has no property at all, which is the case of a field
    // without a localisation key.
    if (!source.empty()) e["property"] = {{"name", "source"}, {"value", source}};
    return e;
}

// Text fields of a pack in a game whose texts load from the storage folder.
class UITextFieldTest : public uipacktest::UIPackFixture {
protected:
    // The class state of LocalizationController is static, so it is reset before and after each
    // test. Folders and stores are installed before the loader mappings are made, and the text
    // file is on disk before startTexts() can look for it.
    void SetUp() override {
        LocalizationController::resetClassState();
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        platform::runtime::LocalStoreRegistry::install(&stores);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<NtfReadyPlayOffline>().toValue(std::make_shared<NtfReadyPlayOffline>());
        assets = std::make_unique<testsupport::AssetLoaderMappings>(in);
        LocalizationController::currentLanguage("en");
        const auto file = dir / "storage" / "localization" / "en" / "window.txt";
        std::filesystem::create_directories(file.parent_path());
        // The three lines spell one key: section window, group title and entry text give
        // "window/title/text", whose value is "Hello".
        std::ofstream(file) << "@window\n#title\ntext:Hello\n";
    }
    // A pointer, because the mappings can be made only in SetUp, once Random and
    // NtfReadyPlayOffline are mapped in the injector.
    std::unique_ptr<testsupport::AssetLoaderMappings> assets;
    void TearDown() override {
        LocalizationController::resetClassState();
        UIPackFixture::TearDown();
    }
    // Loading is spread over turns of the loop, so the controller is injected and registered first
    // and then given three turns; the caller still asserts loaded().
    std::shared_ptr<LocalizationController> startTexts() {
        auto controller = std::make_shared<LocalizationController>();
        controller->inject(in);
        controller->register_();
        turns(3);
        return controller;
    }
    // The library is kept in _libraries, so it lives as long as the fixture and not only until
    // this method returns its clip.
    std::shared_ptr<UIClip> fields() {
        auto lib = loaded(uipacktest::pack(
            json::array({clip("c", json::array({field("titled", "window/title/text"), field("plain", "")}))}),
            json::object()));
        _libraries.push_back(lib);
        return lib->createClip("c");
    }
    // The name must belong to a text field of the clip, as the result of the cast is dereferenced
    // directly.
    UITextField& in_(const std::shared_ptr<UIClip>& c, const std::string& name) {
        return *dynamic_cast<UITextField*>(c->getChildByName(name));
    }

    // Must stay declared before stores: members are initialised in this order, and stores takes
    // its path from dir.
    testsupport::TempDir dir;
    platform::runtime::LocalStoreRegistry stores{dir / "storage", *clock};

private:
    std::vector<std::shared_ptr<game::UILibrary>> _libraries;
};

}  // namespace

TEST_F(UITextFieldTest, AFieldTakesTheElementsBoxAndFormatCentredAndUntouchable) {
    const auto c = fields();
    UITextField& f = in_(c, "plain");
    EXPECT_EQ(f.fieldWidth(), 200);
    EXPECT_EQ(f.fieldHeight(), 40);
    EXPECT_EQ(f.text(), "authored");
    EXPECT_EQ(f.format().font, "Bebas Neue Bold");
    EXPECT_EQ(f.format().size, 24);
    EXPECT_EQ(f.format().horizontalAlign, HorizontalAlign::Center) << "the pack's alignment is not applied";
    EXPECT_EQ(f.format().verticalAlign, VerticalAlign::Center);
    EXPECT_FALSE(f.format().italic);
    EXPECT_FALSE(f.touchable());
    EXPECT_TRUE(f.autoScale());
    EXPECT_TRUE(f.wordWrap());
    EXPECT_TRUE(f.isHtmlText());
    EXPECT_EQ(f.lineType(), "single line");
    EXPECT_EQ(f.tutorTargetId(), "plain");
}

TEST_F(UITextFieldTest, SetAlignChangesOnlyWhatIsGivenAndRemoveShadowTakesAnyFilter) {
    const auto c = fields();
    UITextField& f = in_(c, "plain");
    // An empty argument leaves that axis as it is, so the horizontal centre survives here and the
    // top survives the next call.
    f.setAlign("", "top");
    EXPECT_EQ(f.format().horizontalAlign, HorizontalAlign::Center);
    EXPECT_EQ(f.format().verticalAlign, VerticalAlign::Top);
    f.setAlign("right", "");
    EXPECT_EQ(f.format().horizontalAlign, HorizontalAlign::Right);
    EXPECT_EQ(f.format().verticalAlign, VerticalAlign::Top);

    f.addShadow();
    const auto* shadow = dynamic_cast<platform::display::DropShadowFilter*>(f.filter().get());
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->distance(), 2);
    EXPECT_TRUE(shadow->isCached());
    // The second call has to leave the very same filter object in place, hence the comparison of
    // pointers and not of settings.
    f.addShadow();
    EXPECT_EQ(f.filter().get(), shadow) << "one shadow";

    f.setFilter(std::make_shared<platform::display::GlowFilter>());
    f.removeShadow();
    EXPECT_EQ(f.filter(), nullptr) << "another filter goes too";
}

TEST_F(UITextFieldTest, ASourceFieldShowsItsTextOnceTheTextsLoad) {
    const auto c = fields();
    EXPECT_EQ(in_(c, "titled").text(), "authored") << "the element's own text until the texts arrive";
    EXPECT_EQ(in_(c, "titled").localizationKey(), "window/title/text");
    // The clip already exists at this point, so "Hello" can appear only if the field follows the
    // loading of the texts by itself.
    const auto controller = startTexts();
    ASSERT_TRUE(controller->loaded());
    EXPECT_EQ(in_(c, "titled").text(), "Hello");
    EXPECT_EQ(in_(c, "plain").text(), "authored") << "no source, no localisation";

    // The texts are loaded by now, so the key is resolved within the call. The getter still
    // answers from the element's source property, which "plain" does not have.
    in_(c, "plain").setLocalizationKey("window/title/text");
    EXPECT_EQ(in_(c, "plain").text(), "Hello");
    EXPECT_EQ(in_(c, "plain").localizationKey(), "") << "reading gives the element's own key";
    in_(c, "titled").setText("changed");
    // Clearing the key keeps the text last set; it brings back neither "Hello" nor "authored".
    in_(c, "titled").setLocalizationKey("");
    EXPECT_EQ(in_(c, "titled").text(), "changed");
}

TEST_F(UITextFieldTest, TheMeasuringFieldWrapsOnlyWithALineType) {
    const auto c = fields();
    UITextField& f = in_(c, "plain");
    // The measuring field is a separate object outside the display tree, with text, format and
    // width copied from the field it measures for.
    const auto measuring = f.getNativeTextField();
    EXPECT_EQ(measuring->text(), f.text());
    EXPECT_EQ(measuring->format(), f.format());
    EXPECT_EQ(measuring->fieldWidth(), 200);
    EXPECT_TRUE(measuring->wordWrap()) << "\"single line\" counts as multi-line";
    EXPECT_EQ(measuring->parent(), nullptr);
    EXPECT_GT(f.nativeTextBounds().width, 0);
}

namespace {

class WebTextFormat : public uipacktest::UIPackFixture {
protected:
    WebTextFormat() : UIPackFixture(true) {}
};

}  // namespace

TEST_F(WebTextFormat, ABitmapFontFaceKeepsItsNameAndItsSizeTimesTheScaleFactor) {
    auto& fonts = platform::display::FontRegistry::instance();
    // Without texture or description the font has no use but its name: the test needs only a
    // registered face.
    const auto font = std::make_shared<const platform::display::BitmapFont>(nullptr, "");
    // Registered before the pack is read, so the face is known as a bitmap font whenever the
    // format looks it up.
    fonts.registerBitmapFont("uipack_test_scaled*", font);
    auto lib = loaded(uipacktest::pack(
        json::array({clip(
            "c",
            json::array(
                {{{"type", "text"},
                  {"name", "t"},
                  {"textFormat", {{"face", "uipack_test_scaled*"}, {"size", 20}, {"fillColor", "#000000"}}}},
                 {{"type", "text"},
                  {"name", "u"},
                  {"textFormat", {{"face", "Arial"}, {"size", 20}, {"fillColor", "#000000"}}}}}))}),
        json::object()));
    const auto elements =
        std::static_pointer_cast<UILibraryItemClipAsset>(lib->libraryAsset()->getLibraryItem("c"))
            ->elements();
    const auto bitmapFormat =
        std::static_pointer_cast<UILibraryElementTextAsset>(elements->getElement("t"))->textFormatAsset();
    EXPECT_EQ(bitmapFormat->face(), "uipack_test_scaled*");
    // 20 times the scale factor 2 of this fixture is 40; Arial below is no bitmap font and stays
    // at 20.
    EXPECT_EQ(bitmapFormat->size(), 40);
    const auto plain =
        std::static_pointer_cast<UILibraryElementTextAsset>(elements->getElement("u"))->textFormatAsset();
    EXPECT_EQ(plain->face(), "Arial");
    EXPECT_EQ(plain->size(), 20);
    // The registry is shared by the whole process, so a font left behind would be seen by later
    // tests.
    fonts.unregisterBitmapFont("uipack_test_scaled*", font.get());
}
