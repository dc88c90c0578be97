/*
 * Reads hand-written library descriptions into records and checks the values, defaults and errors
 * that come out, mostly without building display objects. The fixture's records() turns JSON items
 * into the exporter's form and parses them into a UILibraryAsset, and element() goes through it to
 * get at a single element of a clip. The atlas tests do the same with sub-texture lists over a
 * plain 16 x 16 texture. The last test also puts the filters it has read on a real object, to see
 * which one stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UIPackBuilder.h"
#include "UIPackFixture.h"
#include "game/asset/xmlui/TextFormatAsset.h"
#include "game/asset/xmlui/TextureAtlasJson.h"
#include "game/asset/xmlui/UIFilterAsset.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "game/asset/xmlui/UILibraryTypes.h"
#include "platform/core/Error.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Quad.h"

using namespace game;
using platform::core::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using uipacktest::json;

namespace {

// The records of a library description in the exporter's form (scalars as strings, a
// list of one as its element), as the content tool writes it.
class UILibraryRecords : public uipacktest::UIPackFixture {
protected:
    // The items are dumped and parsed again, so the reader gets its own Value type with numbers
    // already turned into strings, as in a real description. Errors in an item are thrown from the
    // constructor here.
    std::shared_ptr<UILibraryAsset> records(const json& items) {
        const json data = content::UIPackBuilder::exporterForm(json{{"libraryItem", items}});
        return std::make_shared<UILibraryAsset>(root, Value::fromJson(data.dump()));
    }
    // Wraps the fields as the only element of a clip "c" and hands back that element. The library
    // itself is local and may go, since the element is held by a shared pointer.
    std::shared_ptr<UILibraryElementAsset> element(json fields) {
        const auto lib = records(json::array({uipacktest::clip("c", json::array({std::move(fields)}))}));
        return std::static_pointer_cast<UILibraryItemClipAsset>(lib->getLibraryItem("c"))
            ->elements()
            ->firstElement();
    }
};

}  // namespace

TEST_F(UILibraryRecords, ScalingGridIsLeftTopAndSizeAndTheLastOfAList) {
    json one = uipacktest::clip("one", json::array());
    // Right and bottom are edges, not sizes: the width is 103 - 53 = 50 and the height 99.95 -
    // 62.95 = 37.
    one["scalingGrid"] = {{"left", 53}, {"top", 62.95}, {"right", 103}, {"bottom", 99.95}};
    json two = uipacktest::clip("two", json::array());
    // Only the second entry counts: 10, 20, then 40 - 10 = 30 and 60 - 20 = 40.
    two["scalingGrid"] = json::array({{{"left", 1}, {"top", 1}, {"right", 2}, {"bottom", 2}},
                                      {{"left", 10}, {"top", 20}, {"right", 40}, {"bottom", 60}}});
    const auto lib = records(json::array({one, two, uipacktest::clip("none", json::array())}));

    const auto grid = lib->getLibraryItem("one")->scalingGridRect();
    ASSERT_TRUE(grid);
    EXPECT_FLOAT_EQ(grid->x, 53);
    EXPECT_FLOAT_EQ(grid->y, 62.95f);
    // The sizes come from a subtraction of values such as 62.95 that have no exact binary form, so
    // they are compared with a tolerance.
    EXPECT_NEAR(grid->width, 50, 1e-4);
    EXPECT_NEAR(grid->height, 37, 1e-4);
    const auto second = lib->getLibraryItem("two")->scalingGridRect();
    ASSERT_TRUE(second);
    EXPECT_EQ((std::array{second->x, second->y, second->width, second->height}),
              (std::array{10.f, 20.f, 30.f, 40.f}));
    EXPECT_FALSE(lib->getLibraryItem("none")->hasScalingGrid());
}

TEST_F(UILibraryRecords, BitmapIndexDropsTheLastExtensionOfABitmapAndKeepsAFontsWhole) {
    const auto lib = records(json::array({
        {{"libraryName", "zero"}, {"itemType", "bitmap"}, {"bitmapIndex", "0.png"}},
        {{"libraryName", "dots"}, {"itemType", "bitmap"}, {"bitmapIndex", "a.b.png"}},
        {{"libraryName", "plain"}, {"itemType", "bitmap"}, {"bitmapIndex", "atlas"}},
        {{"libraryName", "font"},
         {"itemType", "bmpFont"},
         {"bitmapIndex", "atlas"},
         {"fontName", "atlas*"},
         {"fontXML", "atlas.fnt"}},
    }));
    // The static cast is unchecked, so this helper is only for items whose type is bitmap.
    const auto index = [&](const std::string& name) {
        return std::static_pointer_cast<UILibraryItemBitmapAsset>(lib->getLibraryItem(name))->bitmapIndex();
    };
    EXPECT_EQ(index("zero"), "0");
    EXPECT_EQ(index("dots"), "a.b");
    // A bitmap's index without a dot has no extension to cut and reads as empty, while the font
    // below keeps the same "atlas" whole.
    EXPECT_EQ(index("plain"), "");
    const auto font = std::static_pointer_cast<UILibraryItemBitmapFontAsset>(lib->getLibraryItem("font"));
    EXPECT_EQ(font->bitmapIndex(), "atlas");
    EXPECT_EQ(font->fontName(), "atlas*");
    EXPECT_EQ(font->xmlName(), "atlas.fnt");
    // The item types are single shared objects, so identity is tested by address.
    EXPECT_EQ(&lib->getLibraryItem("font")->itemType(), &UILibraryItemType::BMP_FONT);
}

TEST_F(UILibraryRecords, AnUnknownTypeOrARepeatedNameFailsTheWholeReading) {
    // Returns the message of the error, or an empty string if the reading went through; an empty
    // string then fails the HasSubstr check, so a missing error is noticed.
    const auto fails = [&](const json& items) -> std::string {
        try {
            records(items);
        } catch (const std::exception& e) {
            // The platform's Error carries its text in message(); for other exceptions what() is
            // the only source.
            const auto* error = dynamic_cast<const platform::core::Error*>(&e);
            return error ? error->message() : e.what();
        }
        return "";
    };
    EXPECT_THAT(fails(json::array({{{"libraryName", "x"}, {"itemType", "folder2"}}})),
                HasSubstr("Value folder2 not exists in UILibraryItemType"));
    // The two items differ in type, yet the name alone makes them clash.
    EXPECT_THAT(fails(json::array({{{"libraryName", "a"}, {"itemType", "folder"}},
                                   {{"libraryName", "a"}, {"itemType", "bitmap"}}})),
                HasSubstr("AssetStorage [AssetStorage libraryItem] already contains item a"));
    EXPECT_THAT(fails(json::array({uipacktest::clip("c", json::array({{{"type", "sprite"}}}))})),
                HasSubstr("Value sprite not exists in UILibraryElementType"));
    EXPECT_THAT(
        fails(json::array({uipacktest::clip("c", json::array({{{"type", "shape"}, {"layerType", "top"}}}))})),
        HasSubstr("Value top not exists in UILibraryLayerType"));
    // The format lacks both size and fillColor, but only the colour is required: a missing size
    // reads as NaN, as a later test shows.
    EXPECT_THAT(
        fails(json::array({uipacktest::clip(
            "c", json::array({{{"type", "text"}, {"name", "t"}, {"textFormat", {{"face", "Arial"}}}}}))})),
        HasSubstr("fillColor"));
}

TEST_F(UILibraryRecords, AnElementWithoutPlacementKeysReadsAsTheDefaults) {
    // The instance names the very clip that holds it. That does no harm here, because records are
    // only read and no clip is built from them.
    const auto e = element({{"type", "instance"}, {"name", "bare"}, {"libraryItem", "c"}});
    EXPECT_EQ(e->x(), 0);
    EXPECT_EQ(e->y(), 0);
    EXPECT_EQ(e->rotation(), 0);
    EXPECT_EQ(e->scaleX(), 1);
    EXPECT_EQ(e->scaleY(), 1);
    EXPECT_EQ(e->frame(), "");
    EXPECT_EQ(&e->layerType(), &UILibraryLayerType::NORMAL);
    EXPECT_EQ(e->filters(), nullptr);

    // Neither a name nor a libraryItem is given, and the element still reads.
    const auto placed = element({{"type", "instance"}, {"x", -386.8}, {"scaleX", 0.5}, {"frame", "over"}});
    EXPECT_DOUBLE_EQ(placed->x(), -386.8);
    EXPECT_DOUBLE_EQ(placed->scaleX(), 0.5);
    EXPECT_EQ(placed->frame(), "over");
}

TEST_F(UILibraryRecords, PropertiesKeepTheirOrderAndTheLaterValueOfARepeatedName) {
    const auto single =
        element({{"type", "instance"}, {"property", {{"name", "ui_type"}, {"value", "button"}}}});
    // The exporter's form reduces a list of one to its element, so both spellings have to give the
    // same keys and value.
    const auto listed = element(
        {{"type", "instance"}, {"property", json::array({{{"name", "ui_type"}, {"value", "button"}}})}});
    EXPECT_EQ(single->property("ui_type"), "button");
    EXPECT_EQ(single->propertyKeys(), listed->propertyKeys());
    EXPECT_EQ(listed->property("ui_type"), "button");

    const auto repeated = element({{"type", "instance"},
                                   {"property", json::array({{{"name", "a"}, {"value", "1"}},
                                                             {{"name", "b"}, {"value", "{= 1 + 2}x"}},
                                                             {{"name", "a"}, {"value", "2"}}})}});
    // The key list keeps both entries of "a" in file order, although a lookup by name knows just
    // the later value.
    EXPECT_THAT(repeated->propertyKeys(), ElementsAre("a", "b", "a"));
    EXPECT_EQ(repeated->property("a"), "2");
    // The raw value keeps the template text; property() evaluates it, so "{= 1 + 2}x" becomes
    // "3x".
    EXPECT_EQ(repeated->rawProperty("b"), "{= 1 + 2}x");
    EXPECT_EQ(repeated->property("b"), "3x") << "values pass through the templates";
    EXPECT_FALSE(repeated->hasProperty("c"));
    // An absent property is nullopt, which keeps it apart from one whose value is empty.
    EXPECT_EQ(repeated->property("c"), std::nullopt);
}

TEST_F(UILibraryRecords, FillColourShowsItsLowestSixDigitsAndFlagsAreOnlyTrue) {
    // Adds the face to the given fields, so each case below spells out only the colour, flag or
    // size it is about.
    const auto format = [&](json fields) {
        fields["face"] = "Arial";
        const json e = {
            {"type", "text"}, {"name", "t"}, {"textFormat", fields}, {"textString", json::object()}};
        return std::static_pointer_cast<UILibraryElementTextAsset>(element(e));
    };
    const auto white = format({{"fillColor", "#ffffff"}, {"bold", true}});
    EXPECT_EQ(white->textFormatAsset()->textFormat().color, 0xffffffu);
    EXPECT_TRUE(white->textFormatAsset()->textFormat().bold);
    EXPECT_EQ(white->textString(), "") << "the exporter's empty object is an empty text";
    const auto eight = format({{"fillColor", "#c8cec97f"}, {"bold", false}});
    EXPECT_EQ(eight->textFormatAsset()->fillColor(), 0xc8cec97fu);
    // fillColor() keeps all eight digits, while the text format takes the lowest 24 bits:
    // 0xc8cec97f becomes 0xcec97f.
    EXPECT_EQ(eight->textFormatAsset()->textFormat().color, 0xcec97fu);
    EXPECT_FALSE(eight->textFormatAsset()->bold());
    EXPECT_FALSE(format({{"fillColor", "#000000"}})->textFormatAsset()->bold());
    // A size that is not given is NaN and not 0; NaN equals nothing, itself included, so it has to
    // be tested with isnan.
    EXPECT_TRUE(std::isnan(format({{"fillColor", "#000000"}})->textFormatAsset()->size()));
}

TEST_F(UILibraryRecords, FacesResolveThroughTheEmbeddedTableElseTheFallback) {
    const auto face = [&](const std::string& authored) {
        const json e = {{"type", "text"},
                        {"textFormat", {{"face", authored}, {"size", 20}, {"fillColor", "#000000"}}}};
        return std::static_pointer_cast<UILibraryElementTextAsset>(element(e))->textFormatAsset();
    };
    EXPECT_EQ(face("Bebas Neue Book")->face(), "Bebas Neue Book");
    EXPECT_EQ(face("Bebas Neue Bold")->face(), "Bebas Neue Bold");
    // A face that is neither in the table nor a registered bitmap font is replaced by the
    // fallback, but its size is kept.
    EXPECT_EQ(face("Comic Sans")->face(), "Arial Narrow");
    EXPECT_EQ(face("Comic Sans")->size(), 20) << "no bitmap font: the stored size";
}

TEST(TextureAtlasJson, NamesArePrefixMatchedAndSortedWithoutCase) {
    // Four bytes a pixel, all 255, give an opaque white picture; the tests look only at regions,
    // not at colours.
    const auto texture =
        platform::display::Texture::fromPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    const json data = content::UIPackBuilder::exporterForm(
        {{"SubTexture",
          json::array({{{"name", "0"}, {"x", 0}, {"y", 0}, {"width", 2}, {"height", 2}},
                       {{"name", "1"}, {"x", 2}, {"y", 0}, {"width", 2}, {"height", 2}},
                       {{"name", "10"}, {"x", 4}, {"y", 0}, {"width", 2}, {"height", 2}, {"frameWidth", 0}},
                       {{"name", "2"},
                        {"x", 6},
                        {"y", 0},
                        {"width", 4},
                        {"height", 2},
                        {"rotated", true},
                        {"frameX", -1},
                        {"frameY", -1},
                        {"frameWidth", 4},
                        {"frameHeight", 6}}})}});
    TextureAtlasJson atlas(texture, Value::fromJson(data.dump()));
    EXPECT_THAT(atlas.getNames("1"), ElementsAre("1", "10"));
    // Names are compared as text and not as numbers, so "10" comes before "2".
    EXPECT_THAT(atlas.getNames(), ElementsAre("0", "1", "10", "2"));
    EXPECT_EQ(atlas.getTextures("1").size(), 2u);
    // value_or lets the check pass both when there is no frame and when the frame has no width.
    EXPECT_FALSE(atlas.getFrame("10").value_or(platform::display::Rect{}).width > 0)
        << "a zero frame is no frame";
    EXPECT_TRUE(atlas.getRotation("2"));
    EXPECT_EQ(atlas.getFrame("2")->height, 6);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);

    // By character code "B" would come before "a"; the expected order a, B shows that case is
    // ignored. The names were already listed once above, so a list kept from then has to be
    // renewed.
    atlas.addRegion("B", {0, 2, 2, 2});
    atlas.addRegion("a", {2, 2, 2, 2});
    EXPECT_THAT(atlas.getNames(), ElementsAre("0", "1", "10", "2", "a", "B"))
        << "sorted again after the set changed";
    atlas.removeRegion("a");
    EXPECT_THAT(atlas.getNames(), ElementsAre("0", "1", "10", "2", "B"));

    const auto other = platform::display::Texture::fromPixels(4, 4, std::vector<uint8_t>(64, 255));
    try {
        // The region is cut from a texture with another root, and the atlas accepts only parts of
        // its own texture.
        atlas.addSubTexture("x", platform::display::Texture::fromTexture(other, {0, 0, 2, 2}));
        FAIL() << "a sub-texture of another texture";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "SubTexture's root must be atlas texture.");
    }

    const json one = content::UIPackBuilder::exporterForm(
        {{"SubTexture", json::array({{{"name", "only"}, {"x", 0}, {"y", 0}, {"width", 2}, {"height", 2}}})}});
    EXPECT_THAT(TextureAtlasJson(texture, Value::fromJson(one.dump())).getNames(), ElementsAre("only"))
        << "one sub-texture written as an object";
}

// A place or size that is no number is refused with the sub-texture's name, whichever
// field holds it; a frame size that is no number is not taken for "no frame".
TEST(TextureAtlasJson, APlaceOrSizeThatIsNoFiniteNumberDoesNotFitTheTexture) {
    const auto texture =
        platform::display::Texture::fromPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    // A 4 x 4 picture inside a 6 x 6 frame, well within the 16 x 16 texture. Each bad entry below
    // is a copy of this one with a single field changed.
    const json good = {{"name", "pic"}, {"x", 0},      {"y", 0},          {"width", 4},      {"height", 4},
                       {"frameX", 0},   {"frameY", 0}, {"frameWidth", 6}, {"frameHeight", 6}};
    // The atlas is thrown away at once: the entries are checked in the constructor.
    const auto read = [&](const json& entry) {
        TextureAtlasJson(
            texture,
            Value::fromJson(
                content::UIPackBuilder::exporterForm({{"SubTexture", json::array({entry})}}).dump()));
    };
    // Proves the base entry valid, so that a later refusal can come only from the changed field.
    EXPECT_NO_THROW(read(good));
    for (const char* field : {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"})
        for (const char* value : {"abc", "nan", "inf", "-inf", "1e400"}) {
            // A fresh copy for each pair of field and value, so that bad values do not add up.
            // "1e400" looks like a number but is beyond the range of a double.
            json entry = good;
            entry[field] = value;
            try {
                read(entry);
                ADD_FAILURE() << field << " " << value << " was taken";
            } catch (const platform::core::Error& e) {
                EXPECT_THAT(e.message(), HasSubstr("The sub-texture pic does not fit the texture"))
                    << field << " " << value;
            }
        }
    // These are finite numbers that still do not fit: an empty width, a negative height, and x =
    // 14, where 14 + 4 = 18 passes the right edge at 16.
    for (const auto& [field, value] : {std::pair{"width", "0"}, {"height", "-2"}, {"x", "14"}}) {
        json entry = good;
        entry[field] = value;
        EXPECT_THROW(read(entry), platform::core::Error) << field << " " << value;
    }
}

TEST_F(UILibraryRecords, GlowFiltersReadTheirBlurColourAndQualityAndReplaceAnObjectsFilter) {
    const Value source = Value::fromJson(
        content::UIPackBuilder::exporterForm(
            {{"filter",
              json::array(
                  {{{"name", "glowFilter"}, {"blurX", 4}, {"color", "#ff8000"}, {"quality", "high"}},
                   {{"name", "glowFilter"}, {"blurX", 2}, {"color", "#00ff00"}, {"quality", "best"}}})}})
            .dump());
    UIFilterAssetList filters(root, source);
    ASSERT_EQ(filters.list().size(), 2u);
    const auto first = std::static_pointer_cast<UIGlowFilterAsset>(filters.list()[0]);
    EXPECT_EQ(first->blur(), 4);
    EXPECT_EQ(first->color(), 0xff8000u);
    EXPECT_FLOAT_EQ(first->quality().resolution(), 1);
    // The quality is one of a few shared constants, so its address tells which was chosen. "best"
    // is not known and falls back without an error.
    EXPECT_EQ(&std::static_pointer_cast<UIGlowFilterAsset>(filters.list()[1])->quality(),
              &FilterQuality::MEDIUM)
        << "an unknown quality is medium";

    platform::display::Quad object(4, 4);
    // The filters are applied in list order and an object holds one filter, so the green glow,
    // listed second, is the one left.
    filters.apply(object);
    const auto* glow = dynamic_cast<platform::display::GlowFilter*>(object.filter().get());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color(), 0x00ff00u) << "the last applied replaces the first";
    EXPECT_FLOAT_EQ(glow->alpha(), 1);
    // The glow on the object came from the second record, yet the first one's release clears it:
    // releasing does not ask whose filter it is.
    first->releaseFilter(object);
    EXPECT_EQ(object.filter(), nullptr);

    // An unknown filter name is an error, unlike an unknown quality.
    EXPECT_THROW(UIFilterAssetList(root, Value::fromJson(R"({"filter": {"name": "blurFilter"}})")),
                 platform::core::MessageError);
}
