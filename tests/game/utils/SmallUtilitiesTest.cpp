/*
 * Covers several small helpers: a delegate with bound arguments, a dictionary builder, immutable
 * date and size values, list conversion and the current date from a clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/DatesUtils.h"
#include "game/utils/Delegate.h"
#include "game/utils/DictionaryBuilder.h"
#include "game/utils/VectorUtil.h"
#include "game/utils/immutable/DateImmt.h"
#include "game/utils/immutable/Size.h"

using namespace game;
using platform::core::Value;

namespace {

TEST(Delegate, AppendsItsBoundArgumentsAndReturnsNothing) {
    std::vector<int> received;
    // The bound 7 goes after the call's own arguments, so d(1, 2) reaches the lambda as (1, 2, 7).
    Delegate d([&](int a, int b, int c) { received = {a, b, c}; }, 7);
    d(1, 2);
    EXPECT_EQ(received, (std::vector<int>{1, 2, 7}));
    static_assert(std::is_void_v<decltype(d(1, 2))>);
}

TEST(DictionaryBuilder, ChainsAndBuildsIndependentObjects) {
    DictionaryBuilder builder;
    // Appending "b" again replaces its value but keeps its place, which is why the order below is
    // "ba" with b at 2.
    builder.append("b", 1).append("a", "x").append("b", 2);
    EXPECT_EQ(builder.get("b").toInt32(), 2);
    EXPECT_TRUE(builder.has("a"));
    EXPECT_FALSE(builder.has("c"));
    Value first = builder.build();
    // Changing a built object must touch neither the builder nor the objects built later.
    first.set("c", true);
    const Value second = builder.build();
    EXPECT_FALSE(second.has("c"));
    EXPECT_FALSE(builder.has("c"));
    EXPECT_EQ(second.toJson(), R"({"b":2,"a":"x"})");
    std::string keys;
    for (const auto& [key, value] : builder) keys += key;
    EXPECT_EQ(keys, "ba");
}

TEST(ImmutableValues, DateSizeAndList) {
    const DateImmt start(1000);
    // appendMS returns a new date, so start stays at 1000.
    const DateImmt later = start.appendMS(500);
    EXPECT_EQ(later.time(), 1500);
    EXPECT_EQ(start.time(), 1000);
    EXPECT_EQ(later.date().toNumber(), 1500);

    const auto rect = Size(30, 20).asRectangle();
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.width, 30);
    EXPECT_EQ(rect.height, 20);

    EXPECT_EQ(VectorUtil::toArray(std::vector<int>{3, 1, 2}).toText(), "3,1,2");
    EXPECT_EQ(VectorUtil::toArray(std::vector<std::string>{}).size(), 0u);

    // The virtual clock supplies a fixed time, so the date can be compared exactly.
    const platform::core::VirtualClock clock(1798761600000LL);
    EXPECT_EQ(DatesUtils::currentDate(clock).asDate(), 1798761600000.0);
}

}  // namespace
