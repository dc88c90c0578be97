/*
 * Renders templates through TextPreprocessor and compares the resulting text, with thrown Errors
 * folded into the same string so that one table can hold successes and failures. A row goes from
 * expectAll through render, which tokenizes the template and executes it with the row's
 * dictionary. Values come from two layers: that dictionary, given per call, and an environment,
 * given when the preprocessor is built. Tests that need registered functions, repeated random
 * draws or a generated template build their own preprocessor and call render directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/model/text/TextPreprocessor.h"
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"
#include "platform/core/Error.h"

using game::TextExpression;
using game::TextPreprocessor;
using game::TextProcessorTokenParser;
using platform::core::Error;
using platform::core::Random;
using platform::core::Value;

namespace {

TextExpression tokenize(const std::string& text) {
    return TextExpression(TextProcessorTokenParser(text).getAll());
}

// The rendered text, or "ERROR: " and the message.
std::string render(TextPreprocessor& pre, const std::string& text, const Value& dict = Value()) {
    // Tokenizing stands outside the try, so an Error thrown by the parser would escape and fail
    // the test instead of becoming an "ERROR: " text.
    TextExpression tokens = tokenize(text);
    try {
        return pre.exec(tokens, dict);
    } catch (const Error& e) {
        // Only the platform's Error becomes text. A std::runtime_error would pass through, so an
        // empty result for a function that throws one shows that exec itself dealt with it.
        return "ERROR: " + e.message();
    }
}

// An entry may itself be an object, which is how paths such as $user.name get their data.
Value objectOf(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value obj = Value::object();
    for (const auto& [k, v] : entries) obj.set(k, v);
    return obj;
}

// One table row. A dict written as {} is a default Value, the same as calling render without a
// dictionary.
struct Case {
    const char* text;
    Value dict;
    const char* expected;
};

class TextPreprocessorTest : public ::testing::Test {
protected:
    // The fixed seed repeats the same draws on each run, and gtest builds a new fixture for each
    // test, so no test depends on the draws of another.
    Random _random{7};

    // One preprocessor serves the whole list, so a row also shows that the rows before it, even
    // those that ended in an Error, left nothing behind that changes its result.
    void expectAll(const std::vector<Case>& cases, const Value& env = Value()) {
        TextPreprocessor pre(_random, env);
        for (const auto& c : cases)
            EXPECT_EQ(render(pre, c.text, c.dict), c.expected) << "template: " << c.text;
    }
};

TEST_F(TextPreprocessorTest, PlainTextAndEmptyExpressions) {
    // The doubled backslash is C++ escaping: the template holds a\{b, and the backslash is gone
    // from the output. Inside quotes a brace needs no escape. An expression left open at the end
    // renders as nothing rather than failing, while a closing brace without an opening one stays
    // in the text.
    expectAll({
        {"Hello", {}, "Hello"},
        {"", {}, ""},
        {"{}", {}, ""},
        {"a{zzz 1,2}b", {}, "ab"},
        {"{=", {}, ""},
        {"{", {}, ""},
        {"x}y", {}, "x}y"},
        {"{$x}", objectOf({{"x", 5}}), ""},  // a property alone is no command
        {"a\\{b", {}, "a{b"},
        {"{= 'a{b'}", {}, "a{b"},
        {"100\\%", {}, "100%"},
    });
}

TEST_F(TextPreprocessorTest, PropertiesFromTheDictionaryThenTheEnvironment) {
    // x is 4 here and 5 in the first row's dictionary, so the result tells which layer answered.
    Value env = objectOf({{"scale_factor", 2}, {"x", 4}, {"user", objectOf({{"name", "Env"}})}});
    // The dotted name goes to set as one key, with c inside its object, and $a.b.c must still
    // reach the text.
    env.set("a.b", objectOf({{"c", "deep"}}));
    expectAll(
        {
            {"{=$x}", objectOf({{"x", 5}}), "5"},
            {"{=$x}", {}, "4"},
            {"{=$x}", objectOf({{"x", nullptr}}), "4"},  // null falls through to the next layer
            {"{=$missing}", {}, ""},
            {"app:/common/x{=$scale_factor}/arrow.zip", {}, "app:/common/x2/arrow.zip"},
            {"{=$user.name}", {}, "Env"},
            {"{=$user.name}", objectOf({{"user", objectOf({{"name", "Dict"}})}}), "Dict"},
            {"{=$user.name}", objectOf({{"user", 1}}), "Env"},  // a member of a number is nothing
            {"{=$a.b.c}", {}, "deep"},
            {"{=$nope.c}", {}, ""},
            {"{=$.x}", objectOf({{".x", "dot"}}), "dot"},
            {"{='%d', $value}", objectOf({{"value", 7.9}}), "7"},
            {"{='%s-%s', 1}", {}, "1-"},
            {"{= '%s', null}", {}, ""},
        },
        env);
}

TEST_F(TextPreprocessorTest, Operators) {
    // Equal precedence groups from the left: 2 - 1 - 1 is (2 - 1) - 1 = 0, where grouping from the
    // right would give 2. Multiplication binds tighter, so 2 * 1 + 2 is 4 and only the brackets
    // make it 6. A missing or surplus round bracket is tolerated, and 12abc counts as its leading
    // number, 12 * 2 = 24.
    expectAll({
        {"{= 1 + 2}", {}, "3"},
        {"{= '1' + '2'}", {}, "3"},  // + never joins texts
        {"{= 2 * (1 + 2)}", {}, "6"},
        {"{= 2 * 1 + 2}", {}, "4"},
        {"{= 2 - 1 - 1}", {}, "0"},
        {"{= 7 % 4}", {}, "3"},
        {"{= 1 / 0}", {}, "Infinity"},
        {"{= 0.1 + 0.2}", {}, "0.30000000000000004"},
        {"{= 12abc * 2}", {}, "24"},
        {"{= true + 1}", {}, "NaN"},
        {"{= -5}", {}, "NaN"},  // no unary minus
        {"{= $n * 2}", objectOf({{"n", "3"}}), "6"},
        {"{= (1 + 2}", {}, "3"},
        {"{= 1 + 2)}", {}, "3"},
        {"{= !$flag}", objectOf({{"flag", false}}), "true"},
        {"{= !0}", {}, "false"},  // the word 0 is a text, and true
        {"{= 1 < 2 & 2 < 3}", {}, "true"},
        {"{= 1 | 0 ^ 1}", {}, "true"},
        {"{= 1 ^ 1}", {}, "false"},
        {"{= 'a' == 'a'}", {}, "true"},
        {"{= 'a' != 'a'}", {}, "false"},
        {"{= '10' > '9'}", {}, "true"},  // number-like texts compare as numbers
        {"{= 'b' > 'a'}", {}, "true"},
        {"{= '' < 1}", {}, "true"},
        {"{= 3 '+' 4}", {}, "7"},  // a quoted operator is an operator
    });
}

// Number literals with exponents far past a long's range are infinite or zero.
TEST_F(TextPreprocessorTest, HugeExponentsSaturate) {
    // 9223372036854775807 is the largest signed 64-bit value, and the last row's exponent is
    // longer still. Infinity times 0 is NaN by the floating-point rules. The negative case is
    // written as a subtraction from 0 because there is no unary minus.
    expectAll({
        {"{= 1e9223372036854775807 * 1}", {}, "Infinity"},
        {"{= 0 - 1e9223372036854775807}", {}, "-Infinity"},
        {"{= 1e9223372036854775807 * 0}", {}, "NaN"},
        {"{= 1e99999999999999999999999 > 1}", {}, "true"},
    });
}

// Numbers far outside an integer's range reach the integer conversions, the dates and
// the plural choice as wrapped, invalid or not-a-number, never as a cut-off integer.
TEST_F(TextPreprocessorTest, OutOfRangeNumbersInIntegerConversions) {
    // A double near 1e300 is a multiple of a very high power of two, so wrapping it to 32 or 64
    // bits leaves 0; hence 0 for %d and 0x0 for %x. The casen row puts the argument's own text in
    // place of %d, so the long hexadecimal literal comes back unconverted.
    expectAll({
        {"{= 1e-99999999999999999999999 < 1}", {}, "true"},
        {"{='%d', 1e300}", {}, "0"},
        {"{='%x', 1e300}", {}, "0x0"},
        {"{='%o', -1e300}", {}, "00"},
        {"{='%f', 1e300}", {}, "1e+300"},
        {"{='%D', 1e300}", {}, "NaN"},
        {"{='%Y', 1e16}", {}, "NaN"},
        {"{='%c', 1e300}", {}, "Invalid Date"},
        {"{='%y', -1e300}", {}, "N"},
        {"{casen 0x1ffffffffffffffffffffffffff, 1, 'one', else, 'many %d'}",
         {},
         "many 0x1ffffffffffffffffffffffffff"},
        {"{= 1e300 % 3}", {}, "0"},
    });
}

TEST_F(TextPreprocessorTest, MalformedArgumentsFail) {
    // The message lists the argument's tokens joined by single blanks and without their quotes, so
    // 'a b' 'c' is reported as a b c and !!$x as ! ! $x.
    expectAll({
        {"{= 1 2}", {}, "ERROR: Wrong expression: 1 2"},
        {"{= !!$x}", {}, "ERROR: Wrong expression: ! ! $x"},
        {"{= 'a b' 'c'}", {}, "ERROR: Wrong expression: a b c"},
        {"{? 1 2, 'a'}", {}, "ERROR: Wrong expression: 1 2"},
        {"{case 'a', 'x' 'y', 'r'}", {}, "ERROR: Wrong expression: x y"},
        {"{? true, 'a', 1 2}", {}, "a"},  // an argument that is not used is not evaluated
        {"{zzz 1 2}", {}, ""},            // nor are those of an unknown command
    });
    // render catches only what exec throws, so this also pins the nesting limit to the execution
    // and not to the tokenizing, which must get through all 300 braces.
    TextPreprocessor pre(_random);
    EXPECT_EQ(render(pre, std::string(300, '{')), "ERROR: Template nested deeper than 200 braces");
}

TEST_F(TextPreprocessorTest, ChoiceByTruth) {
    // Ordering reads number-like texts as numbers, so "10" > '9' gives A, but == still tells the
    // text 1.0 from 1 and gives B. When the chosen branch is absent, as in {? true}, the result is
    // empty. A nested expression may stand as a branch: with n = 3 it yields "3 items".
    expectAll({
        {"{? $n > 1, 'A', 'B'}", objectOf({{"n", 2}}), "A"},
        {"{? $n > '9', 'A', 'B'}", objectOf({{"n", "10"}}), "A"},
        {"{? $s == 1, 'A', 'B'}", objectOf({{"s", 1}}), "A"},
        {"{? $s == 1, 'A', 'B'}", objectOf({{"s", "1.0"}}), "B"},
        {"{? 'abc' < 'abd', 'A', 'B'}", {}, "A"},
        {"{?}", {}, ""},
        {"{? true}", {}, ""},
        {"{? false, 'a'}", {}, ""},
        {"{assert 1, yes, no}", {}, "yes"},
        {"{? $x, a, b}", {}, "b"},
        {"{? '', a, b}", {}, "b"},
        {"{? 0, a, b}", {}, "a"},
        {"{? $n > 1, {= '%d items', $n}, one}", objectOf({{"n", 3}}), "3 items"},
    });
}

TEST_F(TextPreprocessorTest, ChoiceByValue) {
    const auto m = [](Value v) { return objectOf({{"m", v}}); };
    // Options are tried against $m, and | and ! work on those matches: 'a' | 'b' accepts either,
    // !'a' accepts b. An option that is itself true matches whatever $m is, so x with $flag true
    // gives T. A match without a result after it renders as nothing.
    expectAll({
        {"{case $m, 'a', 'A', 'b', 'B'}", m("c"), ""},
        {"{case $m, 'a', 'A', 'b', 'B'}", m("b"), "B"},
        {"{case $m, 'a' | 'b', 'AB', else, 'other'}", m("a"), "AB"},
        {"{case $m, 'a' | 'b', 'AB', else, 'other'}", m("c"), "other"},
        {"{case $m, !'a', 'not a'}", m("b"), "not a"},
        {"{case $m, !'a', 'not a'}", m("a"), ""},
        {"{case $m, 'a'}", m("a"), ""},
        {"{case 5, 5, 'five'}", {}, "five"},
        {"{case $m, $flag, 'T'}", objectOf({{"m", "x"}, {"flag", true}}), "T"},
        {"{case $m, 'else', 'quoted'}", m("else"), "quoted"},
        {"{case}", {}, ""},
    });
}

TEST_F(TextPreprocessorTest, PluralForms) {
    // The labels 1, 2 and 3 name the first, second and third plural form, not numbers to compare
    // with. A, B or C in a result therefore shows which form the rule picked: under ru 21 takes A
    // like 1, 22 takes B, and 11 and 112 take C.
    const char* forms = "{casen $n, 1, '%d A', 2, '%d B', 3, '%d C'}";
    const auto n = [](Value v) { return objectOf({{"n", v}}); };
    struct Rule {
        const char* locale;
        std::vector<std::pair<int, const char*>> results;
    };
    // The number 11 tells the rules apart: B without a locale and under lv, C under ru. The
    // unknown locale xx picks A for 1 and B for 5, as no locale does for 1 and 3, while jp keeps
    // the first form even for 7.
    const Rule rules[] = {
        {nullptr, {{1, "1 A"}, {3, "3 B"}, {0, "0 B"}, {11, "11 B"}}},
        {"ru",
         {{1, "1 A"}, {3, "3 B"}, {11, "11 C"}, {22, "22 B"}, {0, "0 C"}, {21, "21 A"}, {112, "112 C"}}},
        {"lv", {{0, "0 C"}, {21, "21 A"}, {11, "11 B"}}},
        {"pl", {{1, "1 A"}, {22, "22 B"}, {12, "12 C"}, {0, "0 C"}}},
        {"de", {{1, "1 A"}, {2, "2 B"}}},
        {"jp", {{1, "1 A"}, {7, "7 A"}}},
        {"xx", {{1, "1 A"}, {5, "5 B"}}},
    };
    for (const auto& rule : rules) {
        // A null locale leaves the key out of the environment altogether rather than setting it to
        // an empty text.
        const Value env = rule.locale ? objectOf({{"locale", rule.locale}}) : Value::object();
        std::vector<Case> cases;
        for (const auto& [number, expected] : rule.results) cases.push_back({forms, n(number), expected});
        // The template is the same in all these rows, so without the trace a failure would not
        // show which locale it belongs to.
        SCOPED_TRACE(rule.locale ? rule.locale : "no locale");
        expectAll(cases, env);
    }
    // %d takes the argument's text as it stands: a missing value gives an empty place, " 5 apples"
    // keeps its leading blank, and only the first %d is filled. The choice itself reads a number,
    // so 0x1 counts as 1.
    expectAll({
        {"{casen $missing, 1, 'A %d', else, 'B %d'}", {}, "B "},
        {"{casen $n, 1, 'one', else, '%d, not %d'}", n(" 5 apples"), " 5 apples, not %d"},
        {"{casen $n, 1, 'one', else, 'many'}", n("0x1"), "one"},
        // The per-call dictionary does not choose the rule.
        {forms, objectOf({{"n", 11}, {"locale", "ru"}}), "11 B"},
    });
}

TEST_F(TextPreprocessorTest, RandomChoices) {
    TextPreprocessor pre(_random);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // Collects the distinct results; after the loop the set must hold both options and nothing
        // else.
        seen.insert(render(pre, "{case_random $x y, 'q'}"));
        // A weight stands before each text, and a weight of 0 is never drawn, so these two calls
        // have only one possible result in each round.
        EXPECT_EQ(render(pre, "{case_chance 1, 'a', 0, 'b'}"), "a");
        EXPECT_EQ(render(pre, "{case_chance 0, 'a', 2, 'b'}"), "b");
        // The last weight has no text after it. Drawing it renders as nothing, so both outcomes
        // are right.
        const std::string unpaired = render(pre, "{case_chance 1, 'a', 1}");
        EXPECT_TRUE(unpaired == "a" || unpaired.empty()) << unpaired;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"$xy", "q"}));  // texts are joined, not evaluated
    EXPECT_EQ(render(pre, "{case_random 'x'}"), "x");
    EXPECT_EQ(render(pre, "{case_random}"), "");
    EXPECT_EQ(render(pre, "{case_chance x, 'a'}"), "");
}

TEST_F(TextPreprocessorTest, NestedExpressionsAsCommandsAndArguments) {
    // The inner braces are worked out first and their text takes their place: {= 'format'}
    // supplies the command name, and {= 1 + 1} supplies 2 for 2 * 3 = 6.
    expectAll({
        {"{{= 'format'} '%d', 5}", {}, "5"},
        {"{= {= 1 + 1} * 3}", {}, "6"},
        {"<{? {= $n > 1}, many, one}>", objectOf({{"n", 2}}), "<many>"},
    });
}

TEST_F(TextPreprocessorTest, RegisteredFunctions) {
    TextPreprocessor pre(_random);
    // The functions below write to these two locals through references: received keeps the
    // arguments of the last join, and score lives on between calls.
    std::vector<Value> received;
    Value score = 0;
    // The bar after each argument makes an empty one visible: "2||b|" shows that the missing $none
    // keeps its place in the list.
    pre.setFunction("join", [&](const std::vector<Value>& args) {
        received = args;
        std::string out;
        for (const auto& a : args) out += a.asText() + "|";
        return Value(out);
    });
    pre.setFunction("fail", [](const std::vector<Value>&) -> Value { throw std::runtime_error("boom"); });
    pre.setFunction("game", TextPreprocessor::FunctionTable{
                                {"score",
                                 [&](const std::vector<Value>& args) {
                                     // Without arguments the function reads the score; with one it
                                     // stores it and returns an empty Value, which renders as
                                     // nothing.
                                     if (args.empty()) return score;
                                     score = args[0];
                                     return Value();
                                 }},
                                {"toString", [](const std::vector<Value>&) { return Value("hidden"); }},
                            });
    EXPECT_EQ(render(pre, "{join 1 + 1, $none, 'b'}"), "2||b|");
    // Stops the test here on a wrong count, since the next check indexes the vector.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_TRUE(received[0].isText());  // arguments arrive as texts
    EXPECT_EQ(render(pre, "{fail}"), "");
    // Relies on expressions running from left to right: the first stores 12 and prints nothing,
    // the second then reads it.
    EXPECT_EQ(render(pre, "{game.score 12}[{game.score}]"), "[12]");
    // The table does hold a toString entry, so the empty result shows that a template cannot reach
    // it by that name.
    EXPECT_EQ(render(pre, "{game.toString}"), "");
    EXPECT_EQ(render(pre, "{game}"), "");
    // The arguments of a registered function are evaluated, so a malformed one fails here although
    // it passes unnoticed under an unknown command.
    EXPECT_EQ(render(pre, "{join 1 2}"), "ERROR: Wrong expression: 1 2");
    // After destroy a registered name renders as nothing, just like an unknown command.
    pre.destroy();
    EXPECT_EQ(render(pre, "{join 1}"), "");
}

}  // namespace
