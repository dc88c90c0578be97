#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/text/tokenParser/ParserPattern.h"
#include "game/model/text/tokenParser/TokenItem.h"

namespace game {

// A small generic tokenizer. A subclass supplies the character classes through the
// hooks (escape, delimiter and white-space lengths at the cursor, patterns) and calls
// `parse()` at the end of its constructor, once its own state exists; after that the
// tokens are read with canNext/getNext/getAll.
//
// Lengths that the hooks give are in bytes of the UTF-8 input; token positions
// (`strIndex`) are in UTF-16 units.
class TokenParser {
public:
    static constexpr int32_t TOKEN_NONE = 0;
    static constexpr int32_t TOKEN_DELIMITER = 1;
    static constexpr int32_t TOKEN_WORD = 2;
    static constexpr int32_t TOKEN_STRING = 257;
    static constexpr int32_t TOKEN_USER = 4096;

    // A quoted string: the quote, then the shortest run of any characters up to the
    // next same quote that is not directly preceded by a backslash. Group 1 is the
    // opening quote, group 2 the text between the quotes.
    static const ParserPattern::Region PATTERN_STRING_Q;
    static const ParserPattern::Region PATTERN_STRING_QQ;
    static const ParserPattern::Region PATTERN_STRING_BQ;

    virtual ~TokenParser() = default;
    TokenParser(const TokenParser&) = delete;
    TokenParser& operator=(const TokenParser&) = delete;

    bool canNext() const { return _readIndex < _tokens.size(); }
    // Fails with "No more tokens" past the end.
    TokenItem getNext();
    // The remaining tokens; reading ends.
    std::vector<TokenItem> getAll();

protected:
    explicit TokenParser(std::string_view input);

    // Splits the input; a subclass calls it once, from its constructor.
    void parse();

    // The character at the cursor (0 at the end).
    char32_t getCh() const;
    // Up to `len` UTF-16 units from the cursor, never splitting a character.
    std::string_view getStr(std::size_t len = std::string_view::npos) const;
    void appendPattern(ParserPattern::Region region, int32_t type,
                       ParserPattern::Condition conditionally = {}, int groupIndex = -1);

    virtual void initRegions();
    virtual std::size_t isEscape();
    virtual std::size_t isDelimiter();
    virtual std::size_t isSpacer();
    // Told of each token after it is added, with its body as it stood in the input.
    virtual void onAppendToken(int32_t type, std::string_view body);
    // May replace a token before it is added; `haveEscape` tells whether an escape was
    // seen since the previous token.
    virtual TokenItem onBeforeAppendToken(TokenItem tk, bool haveEscape);

private:
    void split();
    bool matchPattern();
    void appendToken(int32_t type, std::size_t end);
    int32_t unitIndex(std::size_t bytePos);
    void advance(std::size_t bytes);

    std::string _input;
    std::size_t _cursor = 0;
    std::size_t _tokenStart = 0;
    bool _haveEscape = false;
    std::vector<TokenItem> _tokens;
    std::size_t _readIndex = 0;
    std::vector<ParserPattern> _patterns;
    // Where UTF-16 counting last stopped, so that positions are found in one pass.
    std::size_t _unitsAtByte = 0;
    int32_t _units = 0;
};

}  // namespace game
