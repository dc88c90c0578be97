/*
 * Checks how names resolve to the shared LayoutType constants and which platform layout each
 * constant builds from a gap and optional alignment names. A cast confirms the kind of layout
 * before its gap and alignments are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/asset/uiElements/LayoutType.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/core/Error.h"

using game::LayoutType;
namespace pc = platform::controls;

TEST(LayoutTypeTest, ParseFindsTheNameFallsBackToTheDefaultAndOtherwiseFails) {
    EXPECT_EQ(&LayoutType::parse("tiled_rows"), &LayoutType::TILED_ROWS);
    EXPECT_EQ(&LayoutType::parse("vertical"), &LayoutType::VERTICAL);
    // With a second argument parse returns a pointer and hands back the fallback for an unknown
    // name, even when that fallback is null. Without one it throws.
    EXPECT_EQ(LayoutType::parse("grid", &LayoutType::HORIZONTAL), &LayoutType::HORIZONTAL);
    EXPECT_EQ(LayoutType::parse("grid", nullptr), nullptr);
    try {
        LayoutType::parse("grid");
        // FAIL returns from the test without throwing, so it cannot be mistaken for the error
        // caught below.
        FAIL() << "an unknown layout name was accepted";
    } catch (const platform::core::MessageError& error) {
        EXPECT_STREQ(error.what(), "Value grid not exists in LayoutType");
    }
}

TEST(LayoutTypeTest, TiledRowsWithoutAlignmentsCentreTheirNonSquareTilesAndTopAlignEachTile) {
    const auto layout =
        std::dynamic_pointer_cast<pc::TiledRowsLayout>(LayoutType::TILED_ROWS.createLayout(7));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->horizontalAlign(), pc::HorizontalAlign::Center);
    EXPECT_EQ(layout->verticalAlign(), pc::VerticalAlign::Middle);
    EXPECT_EQ(layout->tileVerticalAlign(), pc::VerticalAlign::Top);
    EXPECT_FALSE(layout->useSquareTiles());
    // The single gap of 7 applies in both directions.
    EXPECT_EQ(layout->horizontalGap(), 7);
    EXPECT_EQ(layout->verticalGap(), 7);
}

TEST(LayoutTypeTest, RowsAndColumnsTakeTheGapAndTheGivenAlignments) {
    const auto row = std::dynamic_pointer_cast<pc::HorizontalLayout>(
        LayoutType::HORIZONTAL.createLayout(4, "left", "bottom"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gap(), 4);
    EXPECT_EQ(row->horizontalAlign(), pc::HorizontalAlign::Left);
    EXPECT_EQ(row->verticalAlign(), pc::VerticalAlign::Bottom);

    // Omitted alignments centre the column on both axes, and a gap of 0 is valid.
    const auto column = std::dynamic_pointer_cast<pc::VerticalLayout>(LayoutType::VERTICAL.createLayout(0));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->horizontalAlign(), pc::HorizontalAlign::Center);
    EXPECT_EQ(column->verticalAlign(), pc::VerticalAlign::Middle);
}
