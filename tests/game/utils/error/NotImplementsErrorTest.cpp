/*
 * Throws the error and catches it by its base class, checking that class and method print as null
 * and that the trace lists frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/utils/error/NotImplementsError.h"

TEST(NotImplementsError, IsAnErrorWithBothPlaceholdersNull) {
    try {
        throw game::NotImplementsError();
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "Method or propery is not implements\nClass: null\nMethod: null\n");
        EXPECT_THAT(e.stackTrace(), ::testing::HasSubstr("    at "));
    }
}
