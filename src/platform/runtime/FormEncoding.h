#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::runtime {

// Name/value pairs in the order they are sent.
using FormPairs = std::vector<std::pair<std::string, std::string>>;

// Standard URL form encoding (application/x-www-form-urlencoded), as used for query
// strings and form bodies: letters, digits and "*-._" stay, a blank becomes "+",
// every other byte is "%XX" with upper-case hex.
class FormEncoding {
public:
    static std::string encodeComponent(std::string_view text);
    // "a=1&b=two+words"; an empty list gives an empty text.
    static std::string encode(const FormPairs& pairs);
};

}  // namespace platform::runtime
