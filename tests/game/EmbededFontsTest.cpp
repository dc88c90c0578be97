/*
 * Checks how font names resolve to faces, how the RoomScore bitmap font is loaded, and which font
 * files the faces draw with. Names go through hasFont, normalize and packFace, while the drawing
 * checks measure text through FontRegistry. That registry is one instance for the whole process,
 * so a font registered by one test stays there for those that run after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/EmbededFonts.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/FontRegistry.h"
#include "platform/render/Png.h"
#include "platform/runtime/ApplicationFolders.h"
#include "support/TempDir.h"

using namespace game;
using platform::core::Log;
using platform::core::LogLevel;
using platform::display::FontRegistry;

namespace {

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so it must
// be removed before the object goes.
struct LogCapture {
    std::vector<std::string> lines;
    // Initialised before the constructor body runs, so it keeps the level that was set before the
    // switch to Debug.
    LogLevel level = Log::level();

    LogCapture() {
        Log::setLevel(LogLevel::Debug);
        Log::setSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        Log::setSink(nullptr);
        Log::setLevel(level);
    }
};

// Size and flags are the same for every family, so a difference in width comes from the face
// alone.
int widthIn(const std::string& family, const char* text = "KESTROVA 1234") {
    return FontRegistry::instance().face(family, 40, false, false).measure(text);
}

}  // namespace

TEST(EmbededFonts, AFaceIsFoundUnderEachOfItsKeys) {
    for (const char* key :
         {"BebasNeueBold", "BebasNeueBold*", "bebasneuebold", "bebasneuebold*", "x_bebasneuebold*"}) {
        EXPECT_TRUE(EmbededFonts::hasFont(key)) << key;
        EXPECT_EQ(EmbededFonts::normalize(key), "Bebas Neue Bold") << key;
    }
    EXPECT_EQ(EmbededFonts::normalize("white_bebas_bold"), "Bebas Neue Bold");
    EXPECT_EQ(EmbededFonts::normalize("BebasNeue"), EmbededFonts::normalize("BebasNeueRegular"));
}

TEST(EmbededFonts, LookupsAreCaseSensitiveAndUnknownNamesFallBackToArialNarrow) {
    EXPECT_FALSE(EmbededFonts::hasFont("X_BEBASNEUEBOLD*"));
    // Capturing starts after the hasFont call, so the single line expected below belongs to
    // normalize.
    LogCapture log;
    EXPECT_EQ(EmbededFonts::normalize("X_BEBASNEUEBOLD*"), "Arial Narrow");
    // Fatal on purpose: with no line captured, reading lines[0] below would be out of range.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Unknown font face X_BEBASNEUEBOLD* change to Arial Narrow"),
              std::string::npos)
        << log.lines[0];
}

TEST(EmbededFonts, TheRoomScoreBitmapFontIsNoFaceOfTheRegistry) {
    EXPECT_FALSE(EmbededFonts::hasFont("RoomScore"));
}

// Registers twice against the same folder: first while it is empty, which must throw, then with
// the files in place.
TEST(EmbededFonts, TheRoomScoreBitmapFontComesFromTheApplicationFolder) {
    testsupport::TempDir app;
    const platform::runtime::ApplicationFolders folders(app.path(), app / "storage");
    FontRegistry& fonts = FontRegistry::instance();
    try {
        EmbededFonts::registerRoomScore(fonts, folders);
        FAIL() << "nothing built yet";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(e.message().find("common/fonts/RoomScore.fnt is missing (the content build makes it)"),
                  std::string::npos)
            << e.message();
    }

    std::filesystem::create_directories(app / "common/fonts");
    // 8 by 8 pixels at four bytes each, 256 bytes of 255: an opaque white image.
    std::vector<uint8_t> white(8 * 8 * 4, 255);
    platform::render::writePng((app / "common/fonts/RoomScore.png").string(), white, 8, 8);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before registerRoomScore reads it. Its one char entry is the single glyph counted below.
    std::ofstream(app / "common/fonts/RoomScore.fnt") << R"(<font><info face="RoomScore" size="8"/>
        <common lineHeight="8" base="7"/><chars count="1">
        <char id="49" x="0" y="0" width="4" height="8" xoffset="0" yoffset="0" xadvance="5"/></chars></font>)";
    EmbededFonts::registerRoomScore(fonts, folders);
    ASSERT_TRUE(fonts.hasBitmapFont("RoomScore"));
    EXPECT_EQ(fonts.bitmapFont("RoomScore")->glyphCount(), 1u);
    // Registering the bitmap font adds no face, so only packFace, when given the bitmap lookup,
    // resolves the name.
    EXPECT_FALSE(EmbededFonts::hasFont("RoomScore"));
    const auto bitmapFonts = [&](std::string_view name) { return fonts.hasBitmapFont(name); };
    EXPECT_EQ(EmbededFonts::packFace("RoomScore", bitmapFonts), "RoomScore");
}

TEST(EmbededFonts, APackFaceResolvesToTheFaceThatDrawsIt) {
    EXPECT_EQ(EmbededFonts::packFace("Bebas Neue Bold"), "Bebas Neue Bold");
    // A tab inside the name counts as a space.
    EXPECT_EQ(EmbededFonts::packFace("Arial\tNarrow"), "Arial Narrow");

    const auto bitmapFonts = [](std::string_view name) { return name == "Room Score"; };
    EXPECT_EQ(EmbededFonts::packFace("Room Score", bitmapFonts), "Room Score") << "a bitmap font, as written";
    // The same name without the lookup is unknown, so it falls back to Arial Narrow.
    EXPECT_EQ(EmbededFonts::packFace("Room Score"), "Arial Narrow");
    EXPECT_EQ(EmbededFonts::packFace("Bebas Neue Bold", bitmapFonts), "Bebas Neue Bold")
        << "faces come first";
}

TEST(EmbededFonts, EveryFaceDrawsWithItsOwnFile) {
    const FontRegistry& fonts = FontRegistry::instance();
    EmbededFonts::hasFont("Arial");  // builds the registry
    for (const auto& [name, face] : EmbededFonts::faces())
        EXPECT_TRUE(fonts.hasFont(face->fontName())) << name << " as " << face->fontName();

    // The bold face draws the bold cut: as wide as the bold file itself, wider than the
    // regular face.
    FontRegistry::instance().registerFont(
        "test bebas bold", {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "", "", ""});
    // Equal widths show that the pack's name reaches the bold file itself and not a fallback.
    EXPECT_EQ(widthIn(EmbededFonts::packFace("Bebas Neue Bold")), widthIn("test bebas bold"));
    EXPECT_NE(widthIn("Bebas Neue Bold"), widthIn("Bebas Neue"));
    EXPECT_LT(widthIn("Arial Narrow"), widthIn("Arial"));
}

TEST(EmbededFonts, AMissingFontFileNamesItsPackage) {
    // An empty folder is the only place searched, so fonts installed on the machine cannot satisfy
    // the lookup.
    testsupport::TempDir empty;
    try {
        EmbededFonts::BebasNeueBook.files({empty.path()});
        FAIL() << "no font file there";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(e.message().find("bebas-neue/BebasNeue-Book.otf"), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("install the Debian package fonts-bebas-neue"), std::string::npos)
            << e.message();
    }
    // This half searches the real font folders, so it needs the Liberation fonts installed at the
    // path below.
    const auto files = EmbededFonts::Arial.files(EmbededFonts::fontFolders());
    EXPECT_EQ(files.bold, "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
}
