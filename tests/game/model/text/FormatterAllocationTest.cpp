/*
 * Checks that formatting numbers, dates, padded text and dictionary directives into a buffer with
 * enough room makes no heap allocation.
 */
#include <gtest/gtest.h>

#include "game/model/text/Formatter.h"
#include "support/AllocationCounter.h"

namespace {

using game::Formatter;
using platform::core::Value;

TEST(FormatterAllocation, DirectivesAllocateNothingBeyondTheResult) {
    Value dict = Value::object();
    dict.set("count", 3);
    dict.set("name", "Bob");
    const Value args[] = {5, 3, 1.5, Value::date(0), Value::date(0), "text"};
    std::string out;
    // Reserved, like the arguments, before counting starts, so growth of the buffer is not
    // counted. The final %x finds no argument left and prints 0x0.
    out.reserve(256);
    long allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        Formatter::formatInto(out, dict, "%2:0d:%2:0d %.2f %H:%M %5ls %(name)s %[count>1?items:item]s %x",
                              args);
        allocations = counter.count();
    }
    // Formatting a room's clock every frame must not allocate beyond its result text.
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(out, "05:03 1.50 0:0 text  Bob items 0x0");
}

}  // namespace
