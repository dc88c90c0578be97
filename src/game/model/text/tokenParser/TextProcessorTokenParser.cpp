/*
 * Supplies the character rules that cut a template into tokens, switched by `_depth`, the count of
 * open braces. The base class asks these hooks at its cursor; once a brace token is added,
 * onAppendToken changes `_depth`, so the text after it is read under the new depth.
 */
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"

#include <string>

#include "platform/core/Utf16.h"

namespace game {

TextProcessorTokenParser::TextProcessorTokenParser(std::string_view input) : TokenParser(input) {
    parse();
}

void TextProcessorTokenParser::initRegions() {
    // Evaluated at each match attempt, not once here, so a quote in plain text outside braces
    // stays an ordinary character.
    const auto insideBraces = [this] { return _depth > 0; };
    appendPattern(PATTERN_STRING_Q, TOKEN_STRING, insideBraces, 2);
    appendPattern(PATTERN_STRING_QQ, TOKEN_STRING, insideBraces, 2);
    appendPattern(PATTERN_STRING_BQ, TOKEN_STRING, insideBraces, 2);
}

std::size_t TextProcessorTokenParser::isEscape() {
    if (getCh() != '\\') return 0;
    // The backslash and the whole character after it.
    const std::string_view rest = getStr();
    if (rest.size() == 1) return 1;
    std::size_t len;
    // The length is in bytes: a backslash before a two-byte character gives 3.
    platform::core::Utf16::decode(rest, 1, len);
    return 1 + len;
}

std::size_t TextProcessorTokenParser::isDelimiter() {
    const char32_t ch = getCh();
    if (ch == '{' || ch == '}') return 1;
    if (_depth == 0) return 0;
    // Pairs go before single characters; otherwise `a<=b` would give `<` and `=` as two tokens.
    const std::string_view two = getStr(2);
    if (two == "<=" || two == ">=" || two == "==" || two == "!=") return 2;
    switch (ch) {
        case '<':
        case '>':
        case '+':
        case '-':
        case '*':
        case '/':
        case '%':
        case '=':
        case '?':
        case '!':
        case '@':
        case '&':
        case '|':
        case '^':
        case '(':
        case ')':
        case ':':
        case ',':
            return 1;
        default:
            return 0;
    }
}

std::size_t TextProcessorTokenParser::isSpacer() {
    if (_depth == 0) return 0;
    const char32_t ch = getCh();
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' ? 1 : 0;
}

void TextProcessorTokenParser::onAppendToken(int32_t type, std::string_view body) {
    // A quoted "{" arrives as a string token and must not change the depth.
    if (type != TOKEN_DELIMITER) return;
    if (body == "{") ++_depth;
    if (body == "}") --_depth;
}

// For example `\{a` becomes `{a`, while strIndex still points at the backslash in the input.
TokenItem TextProcessorTokenParser::onBeforeAppendToken(TokenItem tk, bool haveEscape) {
    if (!haveEscape) return tk;
    // Each backslash-and-character pair becomes the character; one before a line feed stays.
    const std::string& body = tk.body();
    std::string plain;
    plain.reserve(body.size());
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] == '\\' && i + 1 < body.size() && body[i + 1] != '\n') {
            std::size_t len;
            platform::core::Utf16::decode(body, i + 1, len);
            plain.append(body, i + 1, len);
            i += 1 + len;
        } else {
            plain += body[i++];
        }
    }
    return TokenItem(tk.type(), plain, tk.strIndex());
}

}  // namespace game
