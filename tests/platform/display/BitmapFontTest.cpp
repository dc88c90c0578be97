/*
 * Builds a two-glyph font from a painted atlas and an XML description, then follows it from
 * parsing through measuring and drawing to a text field on the stage. The glyphs differ in colour
 * and offset, so single pixels show which glyph was drawn, where, and with what tint.
 * BitmapFontFace puts a size on the shared font, and the last test reaches the same font by its
 * registered name through FontRegistry.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessScene.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"

using namespace platform::display;
using namespace effectstest;

namespace {

// An atlas of 24 x 12 whose sub-texture at (4, 4) holds the font's page: "A" a white
// 4 x 6 block at (0, 0), "B" a blue one at (8, 0).
std::shared_ptr<Texture> fontPage() {
    // Zeros leave everything outside the two blocks transparent.
    std::vector<uint8_t> rgba(24 * 12 * 4, 0);
    // Takes atlas coordinates, so the page's own (8, 0) for "B" is painted at (12, 4).
    auto paint = [&](int x0, int y0, uint8_t r, uint8_t g, uint8_t b) {
        for (int y = y0; y < y0 + 6; ++y)
            for (int x = x0; x < x0 + 4; ++x) {
                uint8_t* p = &rgba[static_cast<size_t>(y * 24 + x) * 4];
                p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
            }
    };
    paint(4, 4, 255, 255, 255);
    paint(12, 4, 0, 0, 255);
    // The page starts inside the atlas, so glyphs come out right only if the sub-texture's offset
    // is added to the positions in the description.
    return Texture::fromTexture(Texture::fromPixels(24, 12, rgba), Rect{4, 4, 16, 8});
}

const char* DESCRIPTION = R"(<?xml version="1.0"?>
<font>
  <info face="Blocks" size="8"/>
  <common lineHeight="8" base="6" scaleW="16" scaleH="8" pages="1"/>
  <pages><page id="0" file="blocks.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="4" height="6" xoffset="0" yoffset="1" xadvance="5" page="0"/>
    <char id="66" x="8" y="0" width="4" height="6" xoffset="1" yoffset="1" xadvance="6" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-1"/></kernings>
</font>)";

// Returns all four channels, alpha included, which is why the expected values begin with ff.
uint32_t rgbOf(const BitmapData& bitmap, int x, int y) {
    return bitmap.getPixel32(x, y);
}

TEST(BitmapFont, ReadsGlyphsAndKerningsFromTheDescription) {
    const auto font = std::make_shared<BitmapFont>(fontPage(), DESCRIPTION);
    EXPECT_EQ(font->face(), "Blocks");
    EXPECT_EQ(font->glyphCount(), 2u);
    EXPECT_FLOAT_EQ(font->lineHeight(), 8);
    EXPECT_FLOAT_EQ(font->kerning('A', 'B'), -1);
    EXPECT_EQ(font->glyph('C'), nullptr);

    // Size 0 means the description's own size of 8; size 16 therefore scales every metric by 2.
    const BitmapFontFace native(font, 0);
    const BitmapFontFace twice(font, 16);
    // The advance of "A", the kerning and the advance of "B": 5 - 1 + 6 = 10.
    EXPECT_EQ(native.measure("AB"), 10);
    // The unknown "C" does not part the pair either: without the kerning between "A" and "B" the
    // width would be 11.
    EXPECT_EQ(native.measure("ACB"), 10);  // no glyph, no width
    EXPECT_EQ(twice.measure("AB"), 20);
    EXPECT_EQ(twice.lineSkip(), 16);
    // The base of 6, doubled.
    EXPECT_EQ(twice.ascent(), 12);

    // An empty description makes a font that draws nothing; one that is not XML fails.
    const auto empty = std::make_shared<BitmapFont>(fontPage(), "");
    BitmapData target(8, 8);
    // Having no glyphs is not a failure: draw still returns true and leaves the target untouched.
    EXPECT_TRUE(BitmapFontFace(empty, 12).draw("AB", target, 0, 0, 0xffffff, 1));
    EXPECT_EQ(target.alphaAt(2, 2), 0);
    EXPECT_EQ(BitmapFontFace(empty, 12).measure("AB"), 0);
    EXPECT_THROW(BitmapFont(fontPage(), "<font><chars>"), platform::core::Error);
}

TEST(BitmapFont, DrawsGlyphsAtTheirOffsetsTintedByTheColour) {
    const auto font = std::make_shared<BitmapFont>(fontPage(), DESCRIPTION);
    BitmapData target(12, 8, 0xff000000);
    BitmapFontFace face(font, 0);
    ASSERT_TRUE(face.draw("AB", target, 0, 0, 0xffffff, 1));
    EXPECT_EQ(rgbOf(target, 0, 1), 0xffffffffu);
    // With a yoffset of 1, "A" covers x 0 to 3 and y 1 to 6, so this is its last pixel.
    EXPECT_EQ(rgbOf(target, 3, 6), 0xffffffffu);
    EXPECT_EQ(rgbOf(target, 0, 0), 0xff000000u);  // above the glyph's offset
    EXPECT_EQ(rgbOf(target, 4, 3), 0xff000000u);  // the gap after kerning: B starts at 5 - 1 + 1
    EXPECT_EQ(rgbOf(target, 5, 3), 0xff0000ffu);
    // "B" is 4 wide from x = 5, so 8 is its last column.
    EXPECT_EQ(rgbOf(target, 8, 3), 0xff0000ffu);

    BitmapData tinted(12, 8, 0xff000000);
    ASSERT_TRUE(face.draw("AB", tinted, 0, 0, 0xff8000, 1));
    EXPECT_EQ(rgbOf(tinted, 1, 3), 0xffff8000u);
    EXPECT_EQ(rgbOf(tinted, 6, 3), 0xff000000u);  // blue times orange has no blue left
    // The byte ff never occurs in valid UTF-8, and draw reports such text by returning false.
    EXPECT_FALSE(face.draw("A\xff", tinted, 0, 0, 0xffffff, 1));
}

class BitmapFontText : public HeadlessScene {};

TEST_F(BitmapFontText, ATextFieldDrawsWithARegisteredBitmapFont) {
    FontRegistry& fonts = FontRegistry::instance();
    fonts.registerBitmapFont("Blocks*", std::make_shared<BitmapFont>(fontPage(), DESCRIPTION));
    EXPECT_TRUE(fonts.hasBitmapFont("Blocks*"));
    EXPECT_FALSE(fonts.hasFont("Blocks*"));
    // Lookup goes by the registered name with its asterisk, not by the face "Blocks" in the
    // description.
    EXPECT_FALSE(fonts.hasBitmapFont("Blocks"));
    const auto names = fonts.bitmapFontNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Blocks*"), names.end());

    TextFormat format;
    format.font = "Blocks*";
    format.size = 16;
    format.color = 0xffffff;
    format.horizontalAlign = HorizontalAlign::Left;
    format.verticalAlign = VerticalAlign::Top;
    auto field = stage.addChild(std::make_shared<TextField>(60, 30, "AB", format));
    draw();
    // The gutter of 2, then "A" twice its size: x 2..10, y 2 + 2..14.
    EXPECT_TRUE(near(at(5, 9), {255, 255, 255, 255}));
    // The yoffset of 1 becomes 2 at this size, so the glyph starts at y = 4 and the row at 3 still
    // shows the background.
    EXPECT_TRUE(near(at(5, 3), {0, 0, 0, 255}));
    // "B" starts at 2 + 2 * (5 - 1 + 1) = 12 and is 8 wide, so x = 15 lies inside it.
    EXPECT_TRUE(near(at(15, 9), {0, 0, 255, 255}));
    // Twice the native width of 10; the gutter is not counted.
    EXPECT_NEAR(field->textBounds().width, 20, 1);

    // The colour is changed after a first draw, so the field must render its text again and not
    // reuse the white one.
    field->setColor(0xff0000);
    draw();
    EXPECT_TRUE(near(at(5, 9), {255, 0, 0, 255}));
}

}  // namespace
