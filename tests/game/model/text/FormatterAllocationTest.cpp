#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game/model/text/Formatter.h"

// Counts heap allocations while a test asks for it: formatting a room's clock every
// frame must not allocate beyond its result text.
namespace {
bool g_counting = false;
int g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using game::Formatter;
using platform::core::Value;

TEST(FormatterAllocation, DirectivesAllocateNothingBeyondTheResult) {
    Value dict = Value::object();
    dict.set("count", 3);
    dict.set("name", "Bob");
    const Value args[] = {5, 3, 1.5, Value::date(0), Value::date(0), "text"};
    std::string out;
    out.reserve(256);
    g_counting = true;
    g_allocations = 0;
    Formatter::formatInto(out, dict, "%2:0d:%2:0d %.2f %H:%M %5ls %(name)s %[count>1?items:item]s %x", args);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(out, "05:03 1.50 0:0 text  Bob items 0x0");
}

}  // namespace
