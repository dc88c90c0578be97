/*
 * Builds puzzle packs from small JSON descriptions and opens the resulting zip bytes again to
 * check what is inside. One test checks the piece geometry, one compares two packs that differ
 * only in their scene, and one feeds in descriptions that must be refused with an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PuzzlePackBuilder.h"
#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "platform/runtime/ZipArchive.h"

using content::PuzzlePackBuilder;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// The rectangles are the cells widened by the knobs' reach on their inner sides.
TEST(PuzzlePackBuilder, AGridOfPiecesWhoseLastColumnAndRowTakeTheRest) {
    const auto bytes =
        PuzzlePackBuilder::build({{"width", 10}, {"height", 7}, {"columns", 3}, {"rows", 2}}, "p.json");
    // Building twice and comparing whole archives also catches differences that no single entry
    // shows, such as entry order or stored times.
    EXPECT_EQ(PuzzlePackBuilder::build({{"width", 10}, {"height", 7}, {"columns", 3}, {"rows", 2}}, "p.json"),
              bytes)
        << "the same description gives the same bytes";
    const platform::runtime::ZipArchive zip(bytes, "p.zip");
    EXPECT_TRUE(zip.contains("puzzle.png"));
    // Piece ids count from 1, while the JSON list below counts from 0, so pieces[2] is piece 3.
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(zip.contains("mask_" + std::to_string(id) + ".png")) << id;
    const auto config = zip.read("config.json", 1 << 20);
    const auto data = json::parse(config.begin(), config.end())["data"];
    EXPECT_EQ(data["puzzle"], (json{{"width", 10}, {"height", 7}}));
    const auto& pieces = data["pieces"]["piece"];
    ASSERT_EQ(pieces.size(), 6u);
    // Cells are 10 / 3 = 3 wide and 7 / 2 = 3 high, so the last column is 4 wide and the last row
    // 4 high. Piece 3 has the cell x 6, y 0, 4 by 3; a reach of 1 to the left and downwards makes
    // it x 5, y 0, 5 by 4.
    EXPECT_EQ(pieces[2]["rect"], (json{{"x", 5}, {"y", 0}, {"width", 5}, {"height", 4}}));
    EXPECT_EQ(pieces[5]["rect"], (json{{"x", 5}, {"y", 2}, {"width", 5}, {"height", 5}}));
    EXPECT_EQ(data["filters"]["filter"][0]["filterName"], "glowFilter");
    // Piece 5 is the middle of the lower row: left 4, right 6, above 2. The comparison is of a
    // list, so this order counts too.
    EXPECT_EQ(pieces[4]["neighbor"], (json{{{"id", 4}}, {{"id", 6}}, {{"id", 2}}}));
}

TEST(PuzzlePackBuilder, TheSceneChoosesThePictureAndNothingElse) {
    // No "scene" is given here, so this pack gets the default picture.
    const json sky = {{"width", 60}, {"height", 40}, {"columns", 3}, {"rows", 2}};
    json harbour = sky;
    harbour["scene"] = "harbour";
    const platform::runtime::ZipArchive skyZip(PuzzlePackBuilder::build(sky, "s.json"), "s.zip");
    const platform::runtime::ZipArchive harbourZip(PuzzlePackBuilder::build(harbour, "h.json"), "h.zip");
    EXPECT_NE(harbourZip.read("puzzle.png", 1 << 20), skyZip.read("puzzle.png", 1 << 20));
    EXPECT_EQ(harbourZip.read("config.json", 1 << 20), skyZip.read("config.json", 1 << 20));
    EXPECT_EQ(harbourZip.read("mask_6.png", 1 << 20), skyZip.read("mask_6.png", 1 << 20));
}

// Each case breaks one rule, and the message must name both the offending key or limit and the
// description's file. Five columns do not fit in 4 pixels of width, and 12 * 11 = 132 pieces
// exceed 127.
TEST(PuzzlePackBuilder, ADescriptionThatMakesNoPlayablePackIsRefused) {
    const struct {
        json description;
        const char* error;
    } cases[] = {
        {json::array(), "is a JSON object"},
        {{{"height", 4}, {"columns", 1}, {"rows", 1}}, "\"width\""},
        {{{"width", 4.5}, {"height", 4}, {"columns", 1}, {"rows", 1}}, "\"width\""},
        {{{"width", 4}, {"height", 4}, {"columns", 5}, {"rows", 1}}, "\"columns\""},
        {{{"width", 200}, {"height", 200}, {"columns", 12}, {"rows", 11}}, "more than 127"},
        {{{"width", 4}, {"height", 4}, {"columns", 1}, {"rows", 1}, {"scene", "desert"}}, "\"scene\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.dump());
        try {
            PuzzlePackBuilder::build(c.description, "p.json");
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "built";
        } catch (const platform::core::Error& e) {
            EXPECT_THAT(e.message(), HasSubstr(c.error));
            EXPECT_THAT(e.message(), HasSubstr("p.json"));
        }
    }
}

}  // namespace
