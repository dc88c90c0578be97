/*
 * Exercises a progress bar through string names instead of typed calls, writing a property by name
 * and reading it back, for the bar's own properties and for an inherited one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/ProgressBar.h"

using platform::controls::ProgressBar;

namespace {

// The bar's own names, clamped as their setters clamp, and its base's names after them.
TEST(ProgressBarProperties, TheBarsNamesReachItsSettersAndOthersItsBase) {
    ProgressBar bar(100, 10);
    EXPECT_TRUE(bar.setNumericProperty("maximum", 50));
    EXPECT_TRUE(bar.setNumericProperty("minimum", 10));
    EXPECT_TRUE(bar.setNumericProperty("value", 80));
    EXPECT_DOUBLE_EQ(*bar.numericProperty("maximum"), 50);
    EXPECT_DOUBLE_EQ(*bar.numericProperty("minimum"), 10);
    EXPECT_DOUBLE_EQ(*bar.numericProperty("value"), 50) << "clamped to the maximum";
    EXPECT_TRUE(bar.setNumericProperty("width", 200));
    EXPECT_DOUBLE_EQ(*bar.numericProperty("width"), 200);
    // An unknown name gives an empty result on reading and false on writing, so neither throws.
    EXPECT_FALSE(bar.numericProperty("ratio"));
    EXPECT_FALSE(bar.setNumericProperty("ratio", 1));
}

}  // namespace
