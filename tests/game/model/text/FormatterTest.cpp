/*
 * Pins down the format language of Formatter through tables of a format text, its arguments and
 * the exact expected output. Most tables run through expectAll, which formats each row against one
 * dictionary and reports the raw text of a row that fails. The groups cover how arguments are
 * consumed, width and fill, number conversions, named and conditional directives, and dates. The
 * date tests install a virtual clock in Formatter, which is shared state and has to be taken out
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/model/text/Formatter.h"

using game::Formatter;
using platform::core::Value;
using platform::core::VirtualClock;

namespace {

struct Case {
    const char* raw;
    std::vector<Value> args;
    const char* expected;
};

// Without a dictionary argument the rows see an undefined Value, which suits tables that use no
// names.
void expectAll(const std::vector<Case>& cases, const Value& dict = Value()) {
    for (const auto& c : cases)
        EXPECT_EQ(Formatter::formatList(dict, c.raw, c.args), c.expected) << "format text: " << c.raw;
}

TEST(FormatterArguments, ByOrderAndByPosition) {
    // Positions count from 0, so %1$s is the second argument. A missing argument gives empty text
    // for %s and 0 for %d. In "%d%%%d" the %% uses up the 2, which is why 3 follows. "50%off"
    // contains the octal conversion %o: 8 becomes 010 and the "ff" stays. A list that is the only
    // argument is spread into arguments, while next to others it is printed whole as "1,2".
    expectAll({
        {"", {}, ""},
        {"abc", {}, "abc"},
        {"%1$s-%0$s", {"a", "b"}, "b-a"},
        {"%s %s", {"a"}, "a "},
        {"%d", {}, "0"},
        {"%5$s|", {"a"}, "|"},
        {"%10$s", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "10"},
        // %%, %n and letters that are no conversion take an argument too.
        {"%d%%%d", {1, 2, 3}, "1%3"},
        {"%d%% of %d", {5, 9, 7}, "5% of 7"},
        {"%q", {1}, "%q"},
        {"%q%s", {1, 2}, "%q2"},
        {"50%off", {8}, "50010ff"},
        {"%s", {Value::list({1, 2})}, "1"},
        {"%s%s", {Value::list({1, 2}), 3}, "1,23"},
        // Incomplete directives stay as plain text.
        {"100%", {1}, "100%"},
        {"% s", {1}, "% s"},
        {"%(name s", {1}, "%(name s"},
        {"%2:", {1}, "%2:"},
        {"%.f", {1}, "%.f"},
        {"%123d", {1}, "%123d"},
        {"%1$", {1}, "%1$"},
    });
}

TEST(FormatterArguments, VariadicCallsAndANullFormatText) {
    // A typed null pointer is needed here to reach the overload that takes a C string.
    const char* none = nullptr;
    EXPECT_EQ(Formatter::format(none), "");
    EXPECT_EQ(Formatter::format(none, 1), "");
    EXPECT_EQ(Formatter::format("%s/%s/%s", "a", std::string("b"), 3), "a/b/3");
    EXPECT_EQ(Formatter::format(std::string("Value %s not exists in %s"), "x", "Kind"),
              "Value x not exists in Kind");
    Value dict = Value::object();
    dict.set("n", 2);
    EXPECT_EQ(Formatter::formatd(dict, "%(n)d%s", "!"), "2!");
}

TEST(FormatterWidth, FillsToTheWidthOnTheAlignedSide) {
    // Text that already exceeds the width is not cut, as with 123 in a width of 2. The 0x prefix
    // counts towards the width and the fill goes before it, so 255 in a width of 6 gives 000xff.
    // The expected é text is split into two literals because a hex escape would otherwise swallow
    // the following "a" as another digit.
    expectAll({
        {"%2:0d:%2:0d", {5, 3}, "05:03"},
        {"%2:0d", {123}, "123"},
        {"%5ls|", {"ab"}, "ab   |"},
        {"%5Ls|", {"ab"}, "ab   |"},
        {"%5s|", {"ab"}, "   ab|"},
        {"%5rs|", {"ab"}, "   ab|"},
        {"%5Rs|", {"ab"}, "   ab|"},
        {"%4:*s", {"x"}, "***x"},
        {"%5l:xs", {"a"}, "axxxx"},
        {"%5:ld", {1}, "llll1"},  // ':' then 'l' is the fill
        {"%3:\xC3\xA9s",
         {"a"},
         "\xC3\xA9\xC3\xA9"
         "a"},
        // Width counts UTF-16 units: é is one, 😀 is two.
        {"%3s", {"\xC3\xA9"}, "  \xC3\xA9"},
        {"%3s", {"\xF0\x9F\x98\x80"}, " \xF0\x9F\x98\x80"},
        // An alignment letter that does not lead to a conversion is the conversion itself.
        {"%5l|%s", {"a", "b"}, "%5l|b"},
        {"%5l%s", {"a"}, "%    s"},  // "%5l%" is a left-aligned "%"
        {"%2:0x", {-1}, "0x-1"},
        {"%6:0x", {255}, "000xff"},
    });
}

TEST(FormatterConversions, NumbersIntegersAndFixedPoint) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // Integer conversions drop the fraction and wrap to 32 bits, so 2147483648 prints as
    // -2147483648. The sign comes after the prefix, as in 0x-ff. Plain %f prints the shortest
    // form, while a precision rounds the stored binary value: 0.25 is an exact tie and becomes
    // 0.3, but 1.005 is stored slightly low and becomes 1.00. Precision stops at 20 decimals, and
    // 1e21 switches to exponent form.
    expectAll({
        {"%x", {255}, "0xff"},
        {"%x", {-255}, "0x-ff"},
        {"%o", {8}, "010"},
        {"%o", {-8}, "0-10"},
        {"%x", {-2147483648.0}, "0x-80000000"},
        {"%d", {"3.9"}, "3"},
        {"%d", {-3.9}, "-3"},
        {"%d", {2147483648.0}, "-2147483648"},
        {"%d", {"abc"}, "0"},
        {"%f", {1.5}, "1.5"},
        {"%f", {"abc"}, "NaN"},
        {"%.2f", {1.5}, "1.50"},
        {"%.0f", {2.5}, "3"},  // ties away from zero
        {"%.1f", {0.25}, "0.3"},
        {"%.1f", {-0.25}, "-0.3"},
        {"%.0f", {9.5}, "10"},
        {"%.1f", {0.95}, "0.9"},  // 0.95 is stored just below the tie
        {"%.2f", {1.005}, "1.00"},
        {"%.2f", {-0.0}, "0.00"},
        {"%.2f", {-0.001}, "-0.00"},
        {"%.2f", {NaN}, "NaN"},
        {"%.2f", {1e21}, "1e+21"},
        {"%.30f", {1}, "1.00000000000000000000"},
        {"%s|%s|%s", {true, nullptr, Value()}, "true|null|undefined"},
        {"a%nb", {}, "a\nb"},
    });
}

TEST(FormatterDictionary, NamesAndConditionalExpressions) {
    Value dict = Value::object();
    dict.set("count", 3);
    dict.set("flag", true);
    dict.set("off", false);
    dict.set("name", "Bob");
    dict.set("ratio", 2.5);
    dict.set("word", "b");
    // The operators are =, <>, <, >, <= and >=, and whatever follows one is the operand: "==3"
    // compares with "=3" and fails. A leading ! negates the whole comparison, so "!count>1" is
    // false for 3. The first colon ends the true branch, which leaves "b:c" as the other one. The
    // chosen text then goes through the conversion letter, so "2" can be printed with %d.
    expectAll(
        {
            {"%(name)s", {}, "Bob"},
            {"%(missing)s", {}, "undefined"},
            {"%(missing)d", {}, "0"},
            {"%(name)s %s", {"x"}, "Bob x"},  // names take no argument
            {"%[count>1?items:item]s", {}, "items"},
            {"%[count=3?yes:no]s", {}, "yes"},
            {"%[count==3?yes:no]s", {}, "no"},
            {"%[!count>1?few:many]s", {}, "many"},
            {"%[count<>3?a:b]s", {}, "b"},
            {"%[count>=3?a:b]s", {}, "a"},
            {"%[count=>3?a:b]s", {}, "b"},
            {"%[count<<4?a:b]s", {}, "b"},
            {"%[count=3.7?a:b]s", {}, "a"},  // a whole number reads the operand as an integer
            {"%[ratio=2.5?a:b]s", {}, "a"},
            {"%[ratio>2?a:b]s", {}, "a"},
            {"%[name=Bob?a:b]s", {}, "a"},
            {"%[word<c?a:b]s", {}, "a"},
            {"%[flag?on:off]s", {}, "on"},
            {"%[off?on:off]s", {}, "off"},
            {"%[missing?on:off]s", {}, "off"},
            {"%[missing=1?on:off]s", {}, "off"},
            {"%[flag=false?a:b]s", {}, "b"},
            {"%[flag=yes?a:b]s", {}, "a"},
            {"%[count>1?only]s|", {}, "only|"},
            {"%[count>5?only]s|", {}, "|"},
            {"%[count?a:b:c]s", {}, "a"},
            {"%[!count?a:b:c]s", {}, "b:c"},
            {"%[count>1?2:1]d", {}, "2"},
            {"%[flag?on:off]6s|", {}, "    on|"},
            {"%6[flag?on:off]s|", {}, "%6[flag?on:off]s|"},  // the width comes after the expression
            // Texts that do not have the form give themselves.
            {"%[count?]s", {}, "count?"},
            {"%[count?a:]s", {}, "count?a:"},
            {"%[count]s", {}, "count"},
            {"%[c]s", {}, "%[c]s"},
        },
        dict);
}

// An operand with an exponent far past a long's range reads as infinity (which a
// whole-number comparison and an integer conversion take as 0).
TEST(FormatterDictionary, HugeExponentOperandsSaturate) {
    Value dict = Value::object();
    dict.set("ratio", 2.5);
    dict.set("count", 3);
    // The whole number 3 is compared with 0, so "3 < operand" is false and gives "above", while
    // 2.5 really is below infinity. With d missing, %o prints the prefix 0 followed by 0, whereas
    // %s keeps the operand's text unchanged.
    expectAll(
        {
            {"%[ratio<1e9223372036854775807?below:above]s", {}, "below"},
            {"%[ratio>1e9223372036854775807?above:below]s", {}, "below"},
            {"%[count<1e9223372036854775807?below:above]s", {}, "above"},
            {"%[d?3:1e9223372036854775807]o", {}, "00"},
            {"%[d?3:1e9223372036854775807]s", {}, "1e9223372036854775807"},
        },
        dict);
}

class FormatterDates : public ::testing::Test {
protected:
    // 2027-01-01 00:00 local time at UTC+3.
    static constexpr double MIDNIGHT = 1798761600000.0 - 3 * 3600000.0;
    // The offset of 180 minutes has to match the three hours subtracted in MIDNIGHT; changing one
    // alone shifts the expected hours.
    VirtualClock _clock{0, 180};
    void SetUp() override { Formatter::setClock(&_clock); }
    // Formatter keeps a pointer to a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { Formatter::setClock(nullptr); }
    static double at(int hour, int minute) { return MIDNIGHT + hour * 3600000.0 + minute * 60000.0; }
};

TEST_F(FormatterDates, FieldsInLocalTimeWithoutLeadingZeros) {
    const Value morning = Value::date(at(9, 5));
    // Single fields carry no padding, but %c writes the time as 09:05:00. On the 12-hour clock
    // both 0 and 12 print as 12, and 13 prints as 1. The value at(24, 0) falls on the next day,
    // hence 2. For %y the first two characters of the year are dropped: 2027 gives 27 and NaN
    // gives N.
    expectAll({
        {"%H|%I|%p|%M|%S", {morning, morning, morning, morning, morning}, "9|9|a.m|5|0"},
        {"%2:0H:%2:0M", {morning, morning}, "09:05"},
        {"%D/%m/%Y %y", {morning, morning, morning, morning}, "1/1/2027 27"},
        {"%c", {morning}, "Fri Jan 1 09:05:00 2027"},
        {"%s", {morning}, "Fri Jan 1 09:05:00 GMT+0300 2027"},
        {"%I %p", {Value::date(at(0, 30)), Value::date(at(0, 30))}, "12 a.m"},
        {"%I %p", {Value::date(at(12, 0)), Value::date(at(12, 0))}, "12 p.m"},
        {"%I %p", {Value::date(at(13, 0)), Value::date(at(13, 0))}, "1 p.m"},
        // Other values are milliseconds.
        {"%H:%M", {at(23, 59), std::to_string(at(23, 59) + 0.9)}, "23:59"},
        {"%D", {Value::date(at(24, 0))}, "2"},
        {"%H|%p|%c|%y", {"abc", "abc", "abc", "abc"}, "NaN|a.m|Invalid Date|N"},
    });
}

}  // namespace
