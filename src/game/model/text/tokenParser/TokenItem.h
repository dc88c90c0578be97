#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// One token of a template: its type, its text and where that text starts in the
// input (in UTF-16 units; -1 for a token made while evaluating). Immutable; the text
// is shared, so a value made from it costs no copy.
class TokenItem {
public:
    TokenItem(int32_t type, std::string_view body, int32_t strIndex);
    TokenItem(int32_t type, std::shared_ptr<const std::string> body, int32_t strIndex);

    int32_t type() const { return _type; }
    const std::string& body() const { return *_body; }
    const std::shared_ptr<const std::string>& sharedBody() const { return _body; }
    int32_t strIndex() const { return _strIndex; }

private:
    int32_t _type;
    std::shared_ptr<const std::string> _body;
    int32_t _strIndex;
};

}  // namespace game
