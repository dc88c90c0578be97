/*
 * Parses small JSON objects with PuzzleFilter and compares the fields of the result with expected
 * values. A helper turns text into one filter for the tests of single filters, while the last test
 * calls the parser directly, since there an empty result is the expected one. Table rows and kinds
 * run under a scoped trace, so a failed check names the input it came from.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/model/puzzles/PuzzleFilter.h"
#include "platform/core/Value.h"

using game::PuzzleFilter;
using platform::core::Value;

namespace {

PuzzleFilter parsed(const std::string& json) {
    // A failed parse is reported with its JSON, then a default filter takes its place, so the
    // caller's field checks still run and an empty optional is never read. ASSERT_TRUE would not
    // compile here, because it returns without a value.
    const auto filter = PuzzleFilter::parse(Value::fromJson(json));
    EXPECT_TRUE(filter.has_value()) << json;
    return filter.value_or(PuzzleFilter{});
}

// A colour's fourth digit pair is its alpha over 255: CC is 204, so 204 / 255 = 0.8, and a colour
// without that pair gets 1. A flag is set by the text "true" but not by a JSON true. An unknown
// quality such as "best" reads as 1, and strength is a percentage, so "150" gives 1.5.
TEST(PuzzleFilter, ColoursFlagsQualitiesAndStrengthsReadAsTheirTextsSay) {
    const struct {
        const char* json;
        uint32_t color;
        double alpha;
        bool knockout;
        int quality;
        double strength;
    } cases[] = {
        {R"({"filterName": "glowFilter", "color": "#336699"})", 0x336699, 1, false, 1, 1},
        {R"({"filterName": "glowFilter", "color": "#33669900"})", 0x336699, 0, false, 1, 1},
        {R"({"filterName": "glowFilter", "color": "#336699CC"})", 0x336699, 0.8, false, 1, 1},
        {R"({"filterName": "glowFilter", "knockout": true})", 0, 1, false, 1, 1},
        {R"({"filterName": "glowFilter", "knockout": "true"})", 0, 1, true, 1, 1},
        {R"({"filterName": "glowFilter", "quality": "medium", "strength": "100"})", 0, 1, false, 2, 1},
        {R"({"filterName": "glowFilter", "quality": "high", "strength": "150"})", 0, 1, false, 3, 1.5},
        {R"({"filterName": "glowFilter", "quality": "best", "strength": 50})", 0, 1, false, 1, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const PuzzleFilter f = parsed(c.json);
        EXPECT_EQ(f.kind, PuzzleFilter::Kind::Glow);
        EXPECT_EQ(f.color, c.color);
        EXPECT_DOUBLE_EQ(f.alpha, c.alpha);
        EXPECT_EQ(f.knockout, c.knockout);
        EXPECT_EQ(f.quality, c.quality);
        EXPECT_DOUBLE_EQ(f.strength, c.strength);
    }
}

// Numbers come both as text and as JSON numbers and must read alike. The bevel and the blur are
// also given a field of another kind, which has to stay at its default.
TEST(PuzzleFilter, EachKindReadsItsOwnFields) {
    const PuzzleFilter bevel = parsed(R"({"filterName": "bevelFilter", "angle": "45", "distance": 3,
        "highlightColor": "#FFFFFF80", "shadowColor": "#000000", "type": "outer", "inner": "true"})");
    EXPECT_EQ(bevel.kind, PuzzleFilter::Kind::Bevel);
    EXPECT_DOUBLE_EQ(bevel.angle, 45);
    EXPECT_DOUBLE_EQ(bevel.distance, 3);
    EXPECT_EQ(bevel.highlightColor, 0xFFFFFFu);
    EXPECT_NEAR(bevel.highlightAlpha, 128 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(bevel.shadowAlpha, 1);
    EXPECT_EQ(bevel.type, "outer");
    EXPECT_FALSE(bevel.inner) << "a bevel has no inner flag";

    const PuzzleFilter shadow = parsed(R"({"filterName": "dropShadowFilter", "angle": 90, "distance": "4",
        "blurX": 2, "blurY": "6", "color": "#102030", "hideObject": "true", "inner": "false"})");
    EXPECT_EQ(shadow.kind, PuzzleFilter::Kind::DropShadow);
    EXPECT_DOUBLE_EQ(shadow.distance, 4);
    EXPECT_DOUBLE_EQ(shadow.blurY, 6);
    EXPECT_EQ(shadow.color, 0x102030u);
    EXPECT_TRUE(shadow.hideObject);
    EXPECT_FALSE(shadow.inner);

    const PuzzleFilter blur = parsed(R"({"filterName": "blurFilter", "blurX": 3, "color": "#FF0000"})");
    EXPECT_EQ(blur.kind, PuzzleFilter::Kind::Blur);
    EXPECT_DOUBLE_EQ(blur.blurX, 3);
    EXPECT_EQ(blur.color, 0u) << "a blur has no colour";
}

// An unknown kind gives an empty optional on its own and is left out of a list without ending it:
// sepia, blur, glow gives two filters. A single object in place of the array gives none.
TEST(PuzzleFilter, UnknownKindsAndMissingListsGiveNoFilters) {
    for (const char* kind : {"adjustColorFilter", "gradientBevelFilter", "gradientGlowFilter", "sepia"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(PuzzleFilter::parse(Value::fromJson(std::string(R"({"filterName": ")") + kind + "\"}")));
    }
    const struct {
        const char* config;
        size_t filters;
    } cases[] = {
        {R"({})", 0},
        {R"({"filters": {"filter": {"filterName": "glowFilter"}}})", 0},
        {R"({"filters": {"filter": [{"filterName": "sepia"}, {"filterName": "blurFilter"},
                                    {"filterName": "glowFilter"}]}})",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        const auto list = PuzzleFilter::parseList(Value::fromJson(c.config));
        // Stops the test on a wrong size, since indexing a shorter list below would read past its
        // end.
        ASSERT_EQ(list.size(), c.filters);
        if (c.filters == 2) {
            EXPECT_EQ(list[0].kind, PuzzleFilter::Kind::Blur) << "in the configuration's order";
            EXPECT_EQ(list[1].kind, PuzzleFilter::Kind::Glow);
        }
    }
}

}  // namespace
