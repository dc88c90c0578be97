#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/model/text/tokenParser/TokenItem.h"

namespace game {

// The tokens of one template with a read cursor. Copies share the tokens (each copy
// has its own cursor), so a text item can hand its template around cheaply.
class TextExpression {
public:
    TextExpression();
    explicit TextExpression(std::vector<TokenItem> tokens);

    void reset() { _index = 0; }
    bool canNext() const { return _index < _tokens->size(); }
    // Fails with "No more tokens" past the end.
    const TokenItem& getNext();
    std::size_t length() const { return _tokens->size(); }
    const std::vector<TokenItem>& tokens() const { return *_tokens; }

private:
    std::shared_ptr<const std::vector<TokenItem>> _tokens;
    std::size_t _index = 0;
};

}  // namespace game
