/*
 * Hands out a template's tokens in order through a cursor; the token list is never null, so an
 * empty expression has length 0 and getNext throws.
 */
#include "game/model/text/tokenParser/TextExpression.h"

#include "platform/core/Error.h"

namespace game {

TextExpression::TextExpression() : _tokens(std::make_shared<const std::vector<TokenItem>>()) {}

TextExpression::TextExpression(std::vector<TokenItem> tokens)
    : _tokens(std::make_shared<const std::vector<TokenItem>>(std::move(tokens))) {}

const TokenItem& TextExpression::getNext() {
    if (!canNext()) throw platform::core::Error("No more tokens");
    return (*_tokens)[_index++];
}

}  // namespace game
