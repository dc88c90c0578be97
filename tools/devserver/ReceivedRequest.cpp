/*
 * Looks up headers by name and turns a captured request into JSON, both walking the same ordered
 * list.
 */
#include "devserver/ReceivedRequest.h"

#include <algorithm>
#include <cctype>

namespace devserver {

std::optional<std::string> ReceivedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // The size check comes first because std::equal reads as many characters of the name as
        // the key has.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    }
    return std::nullopt;
}

nlohmann::json ReceivedRequest::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    // Pairs in an array keep the order and repeated names, which an object would lose.
    for (const auto& [key, value] : headers) list.push_back({key, value});
    return {{"method", method}, {"path", path}, {"query", query},
            {"headers", list},  {"body", body}, {"receivedMs", receivedMs}};
}

}  // namespace devserver
