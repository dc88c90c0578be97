#pragma once

#include <string_view>

#include "game/model/text/tokenParser/TokenParser.h"

namespace game {

// The template tokenizer. Outside braces everything is plain text (word tokens that
// keep their blanks); inside `{` ... `}` there are operators, separators, words and
// quoted strings, and white space only separates tokens. A backslash escapes the
// next character anywhere.
class TextProcessorTokenParser : public TokenParser {
public:
    explicit TextProcessorTokenParser(std::string_view input);

    int depth() const { return _depth; }

protected:
    void initRegions() override;
    std::size_t isEscape() override;
    std::size_t isDelimiter() override;
    std::size_t isSpacer() override;
    void onAppendToken(int32_t type, std::string_view body) override;
    TokenItem onBeforeAppendToken(TokenItem tk, bool haveEscape) override;

private:
    int _depth = 0;
};

}  // namespace game
