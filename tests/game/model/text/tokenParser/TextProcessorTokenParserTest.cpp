/*
 * Checks how a template splits into delimiters, words and quoted strings, and what the parser
 * reports about positions, brace depth and the end of its input. tokensOf reduces each token to
 * its type and body so that whole lists can be compared; positions have a test of their own
 * because that reduction drops them. The last test drives the base TokenParser through two
 * subclasses that leave hooks out and expects the error to name the absent hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/text/tokenParser/TextProcessorTokenParser.h"
#include "platform/core/Error.h"

using game::TextProcessorTokenParser;
using game::TokenItem;
using game::TokenParser;

namespace {

constexpr int32_t D = TokenParser::TOKEN_DELIMITER;
constexpr int32_t W = TokenParser::TOKEN_WORD;
constexpr int32_t S = TokenParser::TOKEN_STRING;

struct Expected {
    int32_t type;
    std::string body;
    bool operator==(const Expected&) const = default;
};

// gtest uses this operator to print a mismatch; the brackets make blanks at the ends of a body
// visible, as in "Hello ".
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << e.type << ":[" << e.body << "]";
}

std::vector<Expected> tokensOf(const std::string& input) {
    TextProcessorTokenParser parser(input);
    std::vector<Expected> out;
    for (const TokenItem& tk : parser.getAll()) out.push_back({tk.type(), tk.body()});
    return out;
}

struct Case {
    const char* input;
    std::vector<Expected> tokens;
};

TEST(TextProcessorTokenParser, SplitsTemplates) {
    // Outside braces text stays whole, operators and blanks included, so "a + b " is one word.
    // Inside, blanks only separate, and a two-character operator such as <= is one token. An
    // escaped brace opens nothing, so in \{b} c the closing brace takes the depth to -1; from
    // there the text splits as inside braces, and c loses its blank.
    const Case cases[] = {
        {"", {}},
        {"Hello", {{W, "Hello"}}},
        {"Hello {= $x}!", {{W, "Hello "}, {D, "{"}, {D, "="}, {W, "$x"}, {D, "}"}, {W, "!"}}},
        {"{='%d', $value}", {{D, "{"}, {D, "="}, {S, "%d"}, {D, ","}, {W, "$value"}, {D, "}"}}},
        {"{a<=b}", {{D, "{"}, {W, "a"}, {D, "<="}, {W, "b"}, {D, "}"}}},
        {"{a>=b==c!=d<e}",
         {{D, "{"},
          {W, "a"},
          {D, ">="},
          {W, "b"},
          {D, "=="},
          {W, "c"},
          {D, "!="},
          {W, "d"},
          {D, "<"},
          {W, "e"},
          {D, "}"}}},
        {"{$a.b 1.5 else}", {{D, "{"}, {W, "$a.b"}, {W, "1.5"}, {W, "else"}, {D, "}"}}},
        {"{\t1\n+\r2 }", {{D, "{"}, {W, "1"}, {D, "+"}, {W, "2"}, {D, "}"}}},
        {"a + b {x} c, d", {{W, "a + b "}, {D, "{"}, {W, "x"}, {D, "}"}, {W, " c, d"}}},
        // Escapes: a literal brace, also in front of a token; the text keeps its depth.
        {"a\\{b", {{W, "a{b"}}},
        {"\\{b} c", {{W, "{b"}, {D, "}"}, {W, "c"}}},
        {"x\\\\y", {{W, "x\\y"}}},
        {"end\\", {{W, "end\\"}}},
        {"a\\}", {{W, "a}"}}},
        {"\\}", {{W, "}"}}},  // an escape that ends the text is kept
        // Quoted strings keep their backslashes; an unclosed quote is a word.
        {"{'it\\'s'}", {{D, "{"}, {S, "it\\'s"}, {D, "}"}}},
        {"{''}", {{D, "{"}, {S, ""}, {D, "}"}}},
        {"{\"a b\" `c,d` 'e\nf'}", {{D, "{"}, {S, "a b"}, {S, "c,d"}, {S, "e\nf"}, {D, "}"}}},
        {"{'abc}", {{D, "{"}, {W, "'abc"}, {D, "}"}}},
        {"'a' {x}", {{W, "'a' "}, {D, "{"}, {W, "x"}, {D, "}"}}},  // no strings outside braces
        {"{= 'a{b'}", {{D, "{"}, {D, "="}, {S, "a{b"}, {D, "}"}}},
        {"{{= 'f'} 1}", {{D, "{"}, {D, "{"}, {D, "="}, {S, "f"}, {D, "}"}, {W, "1"}, {D, "}"}}},
        // A closing brace outside braces: operators and blanks split, quotes do not.
        {"x} a+'b'", {{W, "x"}, {D, "}"}, {W, "a"}, {D, "+"}, {W, "'b'"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(tokensOf(c.input), c.tokens) << "input: " << c.input;
}

TEST(TextProcessorTokenParser, PositionsAreUtf16IndexesOfTheInput) {
    // In UTF-8 é takes two bytes and the emoji four, but in UTF-16 they are one unit and two. With
    // the blank the first word is four units long, so the opening brace is at 4, where a byte
    // count would give 7. The quote at 7 puts the start of ab at 8.
    TextProcessorTokenParser parser("\xC3\xA9\xF0\x9F\x98\x80 {= 'ab', $x}");
    std::vector<int32_t> positions;
    for (const TokenItem& tk : parser.getAll()) positions.push_back(tk.strIndex());
    // é😀␠ | { | = | 'ab' (its text starts after the quote) | , | $x | }
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 4, 5, 8, 11, 13, 15}));

    TextProcessorTokenParser empty("{''}");
    const auto tokens = empty.getAll();
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].strIndex(), 1);  // an empty string's text "starts" at its quote
}

TEST(TextProcessorTokenParser, DepthFollowsTheBraces) {
    // Depth is read straight after construction, before any token is taken, and is already that of
    // the whole input. {{=1} opens two braces and closes one, which leaves 1; an escaped brace
    // does not count, and a lone closing brace goes below zero.
    EXPECT_EQ(TextProcessorTokenParser("a\\{b").depth(), 0);
    EXPECT_EQ(TextProcessorTokenParser("x}").depth(), -1);
    EXPECT_EQ(TextProcessorTokenParser("{{=1}").depth(), 1);
}

TEST(TextProcessorTokenParser, ReadingPastTheEndFails) {
    TextProcessorTokenParser parser("{x}");
    EXPECT_TRUE(parser.canNext());
    // {x} has three tokens. getNext takes the first, getAll then returns the remaining two rather
    // than starting over, and afterwards nothing is left to read.
    EXPECT_EQ(parser.getNext().body(), "{");
    EXPECT_EQ(parser.getAll().size(), 2u);
    EXPECT_FALSE(parser.canNext());
    try {
        parser.getNext();
        FAIL() << "no error";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "No more tokens");
    }
}

// A subclass that forgets a hook is told which one.
class ForgetfulParser : public TokenParser {
public:
    // parse() reaches virtual hooks, so it is called from the subclass constructor: while the base
    // constructor runs, overrides in the subclass are not yet in effect.
    explicit ForgetfulParser(std::string_view input) : TokenParser(input) { parse(); }
};

// Supplies the hooks needed to split a;b but not onAppendToken, so the failure comes only when a
// token is to be stored.
class PatternsOnlyParser : public TokenParser {
public:
    explicit PatternsOnlyParser(std::string_view input) : TokenParser(input) { parse(); }

protected:
    void initRegions() override {}
    std::size_t isEscape() override { return 0; }
    // The match is reported as a size, not a bool: 1 for the semicolon, 0 for no match.
    std::size_t isDelimiter() override { return getCh() == ';' ? 1 : 0; }
    std::size_t isSpacer() override { return 0; }
};

TEST(TokenParser, MissingHooksFailWithTheirNames) {
    EXPECT_NO_THROW(ForgetfulParser(""));  // no input: no hook is called
    // The parser is built inside make because its constructor is what throws. If nothing is thrown
    // the result is "no error", which fails the comparison with a readable text.
    const auto messageOf = [](auto make) {
        try {
            make();
        } catch (const platform::core::Error& e) {
            return e.message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([] { ForgetfulParser("x"); }), "Implement goTokenParser.initRegions()");
    EXPECT_EQ(messageOf([] { PatternsOnlyParser("a;b"); }), "Implement goTokenParser.onAppendToken()");
}

}  // namespace
