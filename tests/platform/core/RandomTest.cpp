#include <gtest/gtest.h>

#include "platform/core/Random.h"

using platform::core::Random;

TEST(Random, SeededSourcesRepeatAndStayInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        const int64_t n = a.range(3, -2);
        EXPECT_EQ(n, b.range(-2, 3));
        EXPECT_GE(n, -2);
        EXPECT_LE(n, 3);
    }
}
