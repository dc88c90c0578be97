#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// One request as it came over the wire: header lines as sent (an empty value
// included, names in their own case, in order), the raw query and body.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;  // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int64_t receivedMs = 0;

    // The value of the first header of that name (any case), or none when it was not sent.
    std::optional<std::string> header(const std::string& name) const;
    // {"method", "path", "query", "headers": [[name, value], ...], "body", "receivedMs"}
    nlohmann::json toJson() const;
};

}  // namespace devserver
