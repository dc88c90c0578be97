#pragma once

#include <string>

#include "platform/core/Value.h"

namespace game {

// The query of an address: its parameters as texts, taken as they stand (no decoding
// of escapes). An empty address means the hosting page's address; a stand-alone
// runtime has no hosting page, so that reads as an empty address with no parameters.
class QueryString {
public:
    explicit QueryString(const std::string& address = "");

    const std::string& url() const { return _url; }
    const std::string& getQueryString() const { return _query; }
    // An object value: parameter name to text.
    const platform::core::Value& parameters() const { return _parameters; }

private:
    std::string _url;
    std::string _query;
    platform::core::Value _parameters = platform::core::Value::object();
};

}  // namespace game
