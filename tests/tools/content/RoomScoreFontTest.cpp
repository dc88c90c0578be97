/*
 * Makes the room score font and checks it both in memory and as files on disk. The font
 * description and its picture are loaded into the game's BitmapFont, and the metrics and pixels of
 * each glyph are inspected. Further tests compare repeated runs, in this process and through the
 * command line tool, and check that failures leave no output behind and name their cause. All
 * tests share a fixture that gives each its own temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BitmapFontMaker.h"
#include "CairoSurface.h"
#include "OutputFiles.h"
#include "RoomScoreFont.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"
#include "support/TempDir.h"

using namespace platform;
using content::RoomScoreFont;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// A missing file reads as empty, so comparing with expected bytes that are not empty also proves
// that the file exists.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives 0 only on success. The tool's messages are dropped because several tests make it fail on
// purpose.
int runFontgen(const std::string& args) {
    return std::system((std::string(KESTROVA_FONTGEN_PATH) + " " + args + " 2>/dev/null").c_str());
}

// GoogleTest creates a new fixture object for each test, so no test sees files another one wrote.
// The caches outlive the object and are therefore released by hand after each test.
class RoomScoreFontTest : public ::testing::Test {
protected:
    void TearDown() override { content::releaseDrawingCaches(); }

    testsupport::TempDir dir;
};

}  // namespace

// Read back as the game reads it: every glyph is there, sits inside the line, and its
// rectangle holds its whole ink in white, so tinting gives the text colour.
TEST_F(RoomScoreFontTest, EveryGlyphReadsBackThroughTheGameFontWithSaneMetrics) {
    const auto files = RoomScoreFont::files(dir.path(), RoomScoreFont::fontFolders());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, dir / "RoomScore.fnt");
    EXPECT_EQ(files[1].path, dir / "RoomScore.png");
    // The order of the files matters: the description comes first and the picture second. Both are
    // read from the returned bytes, not from disk.
    const display::BitmapFont font(display::Texture::fromImageBytes(files[1].bytes, 1, "RoomScore.png"),
                                   std::string(files[0].bytes.begin(), files[0].bytes.end()));

    // Together with the lookup of each character below, the equal count shows that the font holds
    // no glyphs beyond the listed ones.
    EXPECT_EQ(font.glyphCount(), RoomScoreFont::CHARACTERS.size());
    EXPECT_EQ(font.size(), RoomScoreFont::SIZE);
    EXPECT_GT(font.baseline(), 0);
    EXPECT_LE(font.baseline(), font.lineHeight());
    // The fallback of 0 only avoids following a null pointer. If '0' is missing, the loop reports
    // it.
    const float digitAdvance = font.glyph('0') ? font.glyph('0')->xAdvance : 0;
    for (const char c : RoomScoreFont::CHARACTERS) {
        SCOPED_TRACE(std::string("glyph \"") + c + "\"");
        const auto* glyph = font.glyph(static_cast<char32_t>(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->xAdvance, 0);
        if (c >= '0' && c <= '9') {
            EXPECT_EQ(glyph->xAdvance, digitAdvance);  // the clock does not jitter
        }
        const display::BitmapData& picture = glyph->picture;
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const uint32_t argb = picture.getPixel32(x, y);
                const uint32_t alpha = argb >> 24;
                if (alpha == 0) continue;
                ++inked;
                // Each rectangle must keep an empty border one pixel wide. Ink on the edge could
                // mean that the glyph was cut off there.
                const bool edge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
                EXPECT_FALSE(edge) << "ink on the rectangle's edge at " << x << "," << y;
                // Faint pixels on soft outlines are left out of the colour check.
                if (alpha >= 64) {
                    EXPECT_GE((argb >> 16) & 0xff, 250u) << "not white at " << x << "," << y;
                }
            }
        }
        // A space must still advance the pen but has nothing to draw, so the checks on ink and
        // position do not apply to it.
        if (c == ' ') {
            EXPECT_EQ(inked, 0);
            continue;
        }
        EXPECT_GT(inked, 20);
        EXPECT_GE(glyph->yOffset, 0);
        EXPECT_LE(glyph->yOffset + static_cast<float>(picture.height()), font.lineHeight());
        EXPECT_LE(glyph->yOffset + static_cast<float>(picture.height()),
                  font.baseline() + 2);  // no descenders
        // The rectangle may reach past either side of the glyph's advance, but it must not lie
        // wholly before the pen or start beyond the next pen position.
        EXPECT_GE(glyph->xOffset + static_cast<float>(picture.width()), 0);
        EXPECT_LE(glyph->xOffset, glyph->xAdvance);
    }
    // Digits stand on the baseline; the colon sits between it and the digits' top.
    const auto bottom = [&](char c) { return font.glyph(c)->yOffset + font.glyph(c)->picture.height(); };
    // The rectangle's empty border puts its bottom about one pixel below the ink, hence the + 1.
    // With a baseline of 40, bottoms from 39.5 to 42.5 pass.
    EXPECT_NEAR(bottom('0'), font.baseline() + 1, 1.5);
    // Offsets grow downwards, so a larger yOffset means a lower top.
    EXPECT_GT(font.glyph(':')->yOffset, font.glyph('0')->yOffset);
    EXPECT_LT(font.glyph('-')->yOffset, font.baseline());
}

// The content build may run the tool any number of times: the output must not change.
TEST_F(RoomScoreFontTest, EveryRunWritesTheSameBytes) {
    const auto first = RoomScoreFont::files(dir.path(), RoomScoreFont::fontFolders());
    const auto second = RoomScoreFont::files(dir.path(), RoomScoreFont::fontFolders());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].path;

    // The tool runs as a new process each time and must match the bytes made here. Neither folder
    // exists beforehand, and the second also lacks its parent.
    ASSERT_EQ(runFontgen((dir / "a").string()), 0);
    ASSERT_EQ(runFontgen((dir / "b" / "fonts").string()), 0);
    for (const auto& file : first) {
        const fs::path name = file.path.filename();
        EXPECT_EQ(readBytes(dir / "a" / name), file.bytes) << name;
        EXPECT_EQ(readBytes(dir / "b" / "fonts" / name), file.bytes) << name;
    }
    // Exactly the two font files may remain, with no temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a"), fs::directory_iterator()), 2);
}

// "plain" is a file, so it can serve neither as the output folder nor as the parent of one. It
// must also keep its single byte, and nothing new may appear next to it.
TEST_F(RoomScoreFontTest, ABadOutputFolderFailsAndWritesNothing) {
    std::ofstream(dir / "plain").put('x');
    EXPECT_NE(runFontgen((dir / "plain").string()), 0);
    EXPECT_NE(runFontgen((dir / "plain" / "fonts").string()), 0);
    EXPECT_EQ(readBytes(dir / "plain"), std::vector<uint8_t>{'x'});
    EXPECT_NE(runFontgen(""), 0);  // usage
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// When a later file cannot be written, the earlier ones are neither left in place nor
// half-written beside it.
TEST_F(RoomScoreFontTest, AFileThatCannotBeWrittenLeavesNoneOfTheOthers) {
    fs::create_directories(dir / "out" / "RoomScore.png.part");  // a folder where the picture goes first
    EXPECT_THROW(content::writeFilesAtomically(
                     {{dir / "out" / "RoomScore.fnt", {'<'}}, {dir / "out" / "RoomScore.png", {'p'}}}),
                 core::Error);
    // The description comes first in the list and could be written without trouble. It must be
    // gone all the same, under its final name and its ".part" name, because the picture failed.
    EXPECT_FALSE(fs::exists(dir / "out" / "RoomScore.fnt"));
    EXPECT_FALSE(fs::exists(dir / "out" / "RoomScore.fnt.part"));
    EXPECT_FALSE(fs::exists(dir / "out" / "RoomScore.png"));
}

TEST_F(RoomScoreFontTest, AMissingOrUnreadableFontOrGlyphIsReportedByName) {
    // Returns a text even when nothing is thrown, so a missing error shows up as a readable
    // mismatch.
    const auto message = [](const auto& make) {
        try {
            make();
        } catch (const core::Error& e) {
            return e.message();
        }
        return std::string("no error");
    };
    // The message must list each folder searched, the font file and the package that provides it,
    // so that the reader knows what to install.
    EXPECT_THAT(message([&] {
                    RoomScoreFont::files(dir.path(), {dir / "none", dir / "other"});
                }),
                AllOf(HasSubstr(RoomScoreFont::FONT_FILE), HasSubstr((dir / "none").string()),
                      HasSubstr((dir / "other").string()), HasSubstr("fonts-bebas-neue")));

    std::ofstream(dir / "broken.otf") << "not a font";
    EXPECT_THAT(message([&] {
                    content::makeBitmapFont({dir / "broken.otf", 48, "0", "x.png"});
                }),
                AllOf(HasSubstr("broken.otf"), HasSubstr("not a font file")));

    // The real font is used from here on, so the next two errors can only come from the characters
    // or the size asked for.
    const fs::path face = content::findFontFile(RoomScoreFont::FONT_FILE, RoomScoreFont::FONT_PACKAGE,
                                                RoomScoreFont::fontFolders());
    EXPECT_THAT(message([&] {
                    // '0' and '1' have glyphs; the control character after them has none.
                    content::makeBitmapFont({face, 48, "01\x01", "x.png"});
                }),
                HasSubstr("no glyph for"));
    EXPECT_THAT(message([&] {
                    // One digit is enough here: at size 800 it alone is too wide for the picture,
                    // while the cases above use 48.
                    content::makeBitmapFont({face, 800, "0", "x.png"});
                }),
                HasSubstr("wider than the picture"));
}
