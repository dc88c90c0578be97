#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// Name/value pairs of a query string or a form body, decoded ("+" is a blank,
// "%XX" a byte), in the order sent.
class FormFields {
public:
    FormFields() = default;
    static FormFields decode(std::string_view text);

    // The first value of `name`.
    std::optional<std::string> get(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return _pairs; }

private:
    std::vector<std::pair<std::string, std::string>> _pairs;
};

}  // namespace devserver
