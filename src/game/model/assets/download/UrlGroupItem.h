#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One rule of the atlas groups of addresses: a pattern, and the name format that its
// captured groups fill.
class UrlGroupItem {
public:
    UrlGroupItem(std::string format, const std::string& pattern);

    // The rules in the order they are tried.
    static const std::vector<UrlGroupItem>& rules();

    // The formatted group of the first match in `text`, or none.
    std::optional<std::string> groupOf(const std::string& text) const;

private:
    struct Pattern;

    std::string _format;
    std::shared_ptr<const Pattern> _pattern;
};

}  // namespace game
