/*
 * Derives a group name from an address by matching a regular expression and filling a format with
 * its captures. The compiled pattern sits behind a shared pointer, so copies of a rule share it.
 */
#include "game/model/assets/download/UrlGroupItem.h"

// g++ 12 warns of its own std::function inside the regex automaton (clang has no such
// warning).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "game/model/text/Formatter.h"

namespace game {

struct UrlGroupItem::Pattern {
    std::regex regex;
};

UrlGroupItem::UrlGroupItem(std::string format, const std::string& pattern)
    : _format(std::move(format)), _pattern(std::make_shared<const Pattern>(Pattern{std::regex(pattern)})) {}

// Order matters, as the second pattern is looser. "ui/hero_walk.png" fits the first and gives
// "ui_hero_png"; "icons/a.png" has no underscore, so the second gives "icons_png".
const std::vector<UrlGroupItem>& UrlGroupItem::rules() {
    // Constant: built once, on first use.
    static const std::vector<UrlGroupItem> all{{"%s_%s_%s", R"(^(\w+)\/([^_]+)_.*\.(\w+)$)"},
                                               {"%s_%s", R"(^(\w+).*\.(\w+)$)"}};
    return all;
}

std::optional<std::string> UrlGroupItem::groupOf(const std::string& text) const {
    std::smatch match;
    if (!std::regex_search(text, match, _pattern->regex)) return std::nullopt;
    platform::core::Value::List groups;
    // Entry 0 is the whole match, used only when the pattern captures nothing.
    if (match.size() <= 1)
        groups.emplace_back(match.str(0));
    else
        for (size_t i = 1; i < match.size(); ++i) groups.emplace_back(match.str(i));
    return Formatter::format(_format, platform::core::Value::list(std::move(groups)));
}

}  // namespace game
