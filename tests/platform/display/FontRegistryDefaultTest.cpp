/*
 * Checks which face draws a text when its font is empty or unknown, and that the default can be
 * changed only to a registered family. Faces are told apart by the measured width of one sample
 * string, while a log sink collects the warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"

using namespace platform::display;
using platform::core::Log;
using platform::core::LogLevel;

namespace {

// The registry is the process's: each test gives the default face back.
struct DefaultFace : ::testing::Test {
    FontRegistry& fonts = FontRegistry::instance();
    std::vector<std::string> warnings;

    void SetUp() override {
        // The sink refers to this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        Log::setSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Log::setSink(nullptr);
        fonts.setDefaultFont(FontRegistry::DEFAULT_FONT);
    }
    // Serves as a fingerprint of the face, with the same text, size and style each time.
    int width(const std::string& font) { return fonts.face(font, 30, false, false).measure("Kestrova 1234"); }
};

TEST_F(DefaultFace, TextsWithoutAFaceAndUnknownNamesDrawInTheDefaultFace) {
    EXPECT_EQ(fonts.defaultFont(), FontRegistry::DEFAULT_FONT) << "the device's font until one is chosen";
    EXPECT_EQ(TextFormat{}.font, "");
    EXPECT_EQ(width(""), width("DejaVu Sans"));
    // Equal widths would make the comparisons below meaningless, so the test stops here if the two
    // faces measure alike.
    ASSERT_NE(width("Liberation Sans"), width("DejaVu Sans"));

    fonts.setDefaultFont("Liberation Sans");
    EXPECT_EQ(width(""), width("Liberation Sans"));
    EXPECT_TRUE(warnings.empty()) << "no face named is no unknown face";
    EXPECT_EQ(width("a face nobody registered"), width("Liberation Sans"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Unknown font \"a face nobody registered\"; drawn with Liberation Sans"),
              std::string::npos)
        << warnings[0];

    // A text field with the default format measures as the default face does.
    TextField field(400, 60, "Kestrova 1234");
    TextFormat liberation;
    liberation.font = "Liberation Sans";
    TextField named(400, 60, "Kestrova 1234", liberation);
    EXPECT_EQ(field.textBounds().width, named.textBounds().width);
}

TEST_F(DefaultFace, OnlyARegisteredFamilyCanBeTheDefault) {
    // The refused name must leave the earlier default in place.
    EXPECT_THROW(fonts.setDefaultFont("No Such Face"), platform::core::Error);
    EXPECT_EQ(fonts.defaultFont(), FontRegistry::DEFAULT_FONT);
}

}  // namespace
