#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Puts the arguments, in turn, in place of the "%s" placeholders of a fixed message
// text. The arguments are copied as they are, never read as a format; placeholders left
// without an argument stay as they are.
std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace game
