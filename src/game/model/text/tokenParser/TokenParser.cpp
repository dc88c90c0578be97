/*
 * Cuts the input into tokens in one left-to-right pass. `split()` asks the subclass hooks what
 * stands at `_cursor`, while `_tokenStart` marks where the pending token begins; `appendToken()`
 * turns the text between that mark and a given end into a token and moves the mark on. Hooks may
 * keep state that changes with each token added, so the order of tests and calls matters. Reading
 * afterwards uses a separate index and leaves the tokens in place.
 */
#include "game/model/text/tokenParser/TokenParser.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Utf16.h"

namespace game {

using platform::core::Error;
using platform::core::Utf16;

namespace {

// Makes a matcher for one kind of quote. On `'a\'b'` the inner quote is passed over because a
// backslash precedes it, and group 2 is `a\'b` with the backslash still in it. Two quotes in a row
// match with an empty group 2. Without a closing quote nothing matches, and `split()` goes on to
// read the quote as part of a word.
ParserPattern::Region quotedString(char quote) {
    return [quote](std::string_view rest, RegionMatch& match) {
        if (rest.empty() || rest[0] != quote) return false;
        for (std::size_t j = 1; j < rest.size(); ++j) {
            if (rest[j] == quote && rest[j - 1] != '\\') {
                match.groups = {rest.substr(0, j + 1), rest.substr(0, 1), rest.substr(1, j - 1)};
                return true;
            }
        }
        return false;
    };
}

}  // namespace

const ParserPattern::Region TokenParser::PATTERN_STRING_Q = quotedString('\'');
const ParserPattern::Region TokenParser::PATTERN_STRING_QQ = quotedString('"');
const ParserPattern::Region TokenParser::PATTERN_STRING_BQ = quotedString('`');

TokenParser::TokenParser(std::string_view input) : _input(input) {}

// Empty input returns before any hook is called and leaves no tokens. The patterns are needed only
// while splitting, so their matchers and conditions, which may capture the parser, are released at
// the end.
void TokenParser::parse() {
    if (_input.empty()) return;
    _cursor = 0;
    _tokenStart = 0;
    initRegions();
    split();
    for (auto& pattern : _patterns) pattern._clear();
    _patterns.clear();
}

TokenItem TokenParser::getNext() {
    if (!canNext()) throw Error("No more tokens");
    return _tokens[_readIndex++];
}

std::vector<TokenItem> TokenParser::getAll() {
    std::vector<TokenItem> rest(_tokens.begin() + static_cast<std::ptrdiff_t>(_readIndex), _tokens.end());
    _readIndex = _tokens.size();
    return rest;
}

char32_t TokenParser::getCh() const {
    if (_cursor >= _input.size()) return 0;
    std::size_t len;
    return Utf16::decode(_input, _cursor, len);
}

std::string_view TokenParser::getStr(std::size_t len) const {
    const std::string_view rest = std::string_view(_input).substr(std::min(_cursor, _input.size()));
    if (len >= rest.size()) return rest;  // no text has more units than bytes
    return rest.substr(0, Utf16::byteOffset(rest, len));
}

void TokenParser::appendPattern(ParserPattern::Region region, int32_t type,
                                ParserPattern::Condition conditionally, int groupIndex) {
    _patterns.emplace_back(std::move(region), type, std::move(conditionally), groupIndex);
}

// The hooks that throw are not pure virtual, so a subclass that leaves one out still compiles and
// fails when parsing first calls it.
void TokenParser::initRegions() {
    throw Error("Implement goTokenParser.initRegions()");
}
std::size_t TokenParser::isEscape() {
    throw Error("Implement goTokenParser.isEscape()");
}
std::size_t TokenParser::isDelimiter() {
    throw Error("Implement goTokenParser.isDelimiter()");
}
std::size_t TokenParser::isSpacer() {
    throw Error("Implement goTokenParser.isSpacer()");
}
void TokenParser::onAppendToken(int32_t, std::string_view) {
    throw Error("Implement goTokenParser.onAppendToken()");
}
TokenItem TokenParser::onBeforeAppendToken(TokenItem tk, bool) {
    return tk;
}

void TokenParser::advance(std::size_t bytes) {
    _cursor = std::min(_cursor + bytes, _input.size());
}

void TokenParser::split() {
    while (_cursor < _input.size()) {
        // Tested first, so that an escaped brace or blank at the cursor is not taken for a
        // delimiter or white space.
        if (const std::size_t len = isEscape()) {
            // The escape stays in front of the next token.
            _haveEscape = true;
            advance(len);
            continue;
        }
        if (const std::size_t len = isSpacer()) {
            advance(len);
            // Moving the mark along with the cursor keeps the white space out of the next token.
            _tokenStart = _cursor;
            continue;
        }
        if (const std::size_t len = isDelimiter()) {
            advance(len);
            appendToken(TOKEN_DELIMITER, _cursor);
            continue;
        }
        // Patterns are tried only where a token may begin; a quote in the middle of a word stays
        // in that word.
        if (matchPattern()) continue;
        // A word: up to a delimiter or white space; escapes inside are passed over whole.
        while (_cursor < _input.size()) {
            if (const std::size_t len = isEscape()) {
                _haveEscape = true;
                advance(len);
                continue;
            }
            if (isDelimiter() || isSpacer()) break;
            std::size_t len;
            Utf16::decode(_input, _cursor, len);
            advance(len);
        }
        appendToken(TOKEN_WORD, _cursor);
    }
    // An escape at the very end would otherwise be lost with the text it escapes.
    if (_tokenStart < _input.size()) appendToken(TOKEN_WORD, _input.size());
}

// Tries the patterns in the order they were added, and the first active one that matches wins.
// With `'ab'` at byte 5 and group 2, the text lies at offset 1, so the token covers bytes 6 to 8
// and the cursor moves to 9.
bool TokenParser::matchPattern() {
    const std::string_view rest = std::string_view(_input).substr(_cursor);
    RegionMatch match;
    for (const auto& pattern : _patterns) {
        if (!pattern.region() || !pattern.isConditional()) continue;
        match.groups.clear();
        if (!pattern.region()(rest, match) || match.groups.empty()) continue;
        const std::string_view whole = match.groups[0];
        const std::size_t matchEnd = _cursor + whole.size();
        const int group = pattern.groupIndex();
        if (group < 0 || static_cast<std::size_t>(group) >= match.groups.size()) {
            appendToken(pattern.type(), matchEnd);
        } else {
            const std::string_view text = match.groups[static_cast<std::size_t>(group)];
            // An empty group is found at offset 0, so the token for `''` gets the position of the
            // opening quote. The bound covers a group whose text is not found in the match.
            const std::size_t offset = std::min(whole.find(text), whole.size());
            _tokenStart = _cursor + offset;
            appendToken(pattern.type(), _tokenStart + text.size());
        }
        // Set again after appendToken, which left the mark at the end of the group; otherwise the
        // closing quote would open the next token.
        _tokenStart = matchEnd;
        _cursor = matchEnd;
        return true;
    }
    return false;
}

// Counts on from the last position and starts over only for an earlier one. A two-byte character
// followed by a four-byte one puts byte 6 at unit 3, as they take one and two units.
int32_t TokenParser::unitIndex(std::size_t bytePos) {
    if (bytePos < _unitsAtByte) {
        _unitsAtByte = 0;
        _units = 0;
    }
    _units += static_cast<int32_t>(
        Utf16::length(std::string_view(_input).substr(_unitsAtByte, bytePos - _unitsAtByte)));
    _unitsAtByte = bytePos;
    return _units;
}

// The replacement hook runs before the token is stored and the notification after it, with the raw
// body. The escape flag and the mark are already set for the next token by then, and an end before
// the mark gives an empty body.
void TokenParser::appendToken(int32_t type, std::size_t end) {
    end = std::max(end, _tokenStart);
    const std::string_view body = std::string_view(_input).substr(_tokenStart, end - _tokenStart);
    _tokens.push_back(onBeforeAppendToken(TokenItem(type, body, unitIndex(_tokenStart)), _haveEscape));
    _haveEscape = false;
    _tokenStart = end;
    onAppendToken(type, body);
}

}  // namespace game
