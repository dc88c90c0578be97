/*
 * Builds a token around shared text: a view is copied into a new string, a given pointer is
 * adopted, and null becomes an empty string.
 */
#include "game/model/text/tokenParser/TokenItem.h"

namespace game {

TokenItem::TokenItem(int32_t type, std::string_view body, int32_t strIndex)
    : _type(type), _body(std::make_shared<const std::string>(body)), _strIndex(strIndex) {}

TokenItem::TokenItem(int32_t type, std::shared_ptr<const std::string> body, int32_t strIndex)
    : _type(type),
      _body(body ? std::move(body) : std::make_shared<const std::string>()),
      _strIndex(strIndex) {}

}  // namespace game
