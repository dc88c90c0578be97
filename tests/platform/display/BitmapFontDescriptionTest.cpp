/*
 * Feeds small generated font descriptions to BitmapFont and checks which glyph rectangles it
 * takes. The helpers build one white page and wrap glyph elements in a minimal description. A bad
 * rectangle must end in a core::Error whose message holds the expected words, while a glyph that
 * just touches the page's edges must load and be cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/BitmapFont.h"

using namespace platform::display;

namespace {

// A page of 16 x 8 pixels.
std::shared_ptr<Texture> page() {
    return Texture::fromPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 255));
}

std::string describe(const std::string& chars) {
    return R"(<font><info face="F" size="8"/><common lineHeight="8" base="6"/><chars>)" + chars +
           "</chars></font>";
}

// The coordinates are strings, not ints, so that a case can write numbers that no int can hold.
std::string glyph(int id, const std::string& x, const std::string& y, const std::string& width,
                  const std::string& height) {
    return "<char id=\"" + std::to_string(id) + "\" x=\"" + x + "\" y=\"" + y + "\" width=\"" + width +
           "\" height=\"" + height + "\" xadvance=\"5\"/>";
}

TEST(BitmapFontDescription, AGlyphOutsideItsPageIsAnErrorNamingIt) {
    struct Case {
        const char* name;
        std::string chars;
        const char* says;
    };
    const std::string good = glyph(65, "0", "0", "4", "6");
    // The page is 16 x 8, so 14 + 4 = 18 passes the right edge and 3 + 6 = 9 the bottom one. The
    // first case puts a good glyph in front, so the message must pick out glyph 66 and not just
    // the first one.
    const Case cases[] = {
        {"a position past an int", good + glyph(66, "0", "2444444444", "4", "6"), "glyph 66"},
        {"a position past 64 bits", glyph(67, "99999999999999999999999", "0", "1", "1"), "glyph 67"},
        {"past the right edge", glyph(68, "14", "0", "4", "6"), "not lie inside its page of 16 x 8"},
        {"past the bottom edge", glyph(69, "0", "3", "4", "6"), "glyph 69"},
        {"to the left of the page", glyph(70, "-1", "0", "4", "6"), "glyph 70"},
        {"a negative size", glyph(71, "0", "0", "-4", "6"), "negative size"},
        {"wider than any picture", glyph(72, "0", "0", "9000", "6"), "larger than a picture can be"},
        {"eight pages' worth in a small file",
         [] {
             std::string many;
             // The ids run from 80 to 87, and the message has to name the first.
             for (int i = 0; i < 8; ++i) many += glyph(80 + i, "0", "0", "8192", "8192");
             return many;
         }(),
         "glyph 80"},
    };
    for (const Case& c : cases) {
        try {
            BitmapFont font(page(), describe(c.chars));
            // Reached only when the constructor did not throw. ADD_FAILURE does not end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const platform::core::Error& e) {
            EXPECT_NE(e.message().find(c.says), std::string::npos) << c.name << ": " << e.message();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": not a core::Error but " << e.what();
        }
    }
}

TEST(BitmapFontDescription, GlyphsUpToThePagesEdgesAreCut) {
    // Both glyphs end exactly on the edge: 12 + 4 = 16 and 2 + 6 = 8, while the empty one starts
    // at (16, 8) with no size.
    const BitmapFont font(page(), describe(glyph(65, "12", "2", "4", "6") + glyph(32, "16", "8", "0", "0")));
    ASSERT_NE(font.glyph('A'), nullptr);
    EXPECT_EQ(font.glyph('A')->picture.width(), 4);
    // (3, 5) is the last pixel of the 4 x 6 cut, so the whole block was copied.
    EXPECT_EQ(font.glyph('A')->picture.alphaAt(3, 5), 255);
    ASSERT_NE(font.glyph(' '), nullptr);  // an empty glyph at the corner
    // Without a page a description gives metrics only: nothing is bounded, nothing is cut.
    const BitmapFont metrics(nullptr, describe(glyph(65, "0", "0", "8000", "8000")));
    EXPECT_FLOAT_EQ(metrics.glyph('A')->xAdvance, 5);
    // The description says 8000 wide, yet the picture stays 1 pixel wide when there is no page to
    // cut from.
    EXPECT_EQ(metrics.glyph('A')->picture.width(), 1);
}

}  // namespace
